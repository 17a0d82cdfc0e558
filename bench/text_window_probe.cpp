// A minimal window that shows text: a menu bar of five menus and one label, ending after its
// first paint. Not a figure of its own: it shows how much of the editor's start any window with
// text pays on this machine, against the empty window of figure 5.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* title : {"File", "Edit", "Level", "Options", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Open"));
    window.setCentralWidget(new QLabel(QStringLiteral("One line of text")));
    window.show();
    return QApplication::exec();
}
