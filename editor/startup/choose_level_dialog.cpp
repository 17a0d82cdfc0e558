/*
 * Shows a modal list of level lines from which the user picks one. chooseLevel refills the list,
 * preselects a line when its index is in range, runs the dialog and returns how it ended with the
 * chosen line. Only the OK and Cancel handlers change outcome_, so closing the window any other
 * way reports Closed.
 */
#include "choose_level_dialog.h"

#include "level/choose_level_list.h"
#include "ui/text_conversion.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace dm {

TForm2::TForm2(QWidget* parent)
    : QDialog(parent), listBox1_(new QListWidget(this)), label1_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Choose Level"));
    listBox1_->setGeometry(8, 8, 180, 260);
    label1_->setGeometry(8, 274, 300, 20);
    auto* button1 = new QPushButton(QStringLiteral("OK"), this);
    auto* button2 = new QPushButton(QStringLiteral("Cancel"), this);
    button1->setGeometry(200, 8, 75, 25);
    button2->setGeometry(200, 40, 75, 25);
    button1->setDefault(true);
    setFixedSize(290, 302);
    // Each change of selection rewrites the label below the list, so it always describes the
    // selected line.
    connect(listBox1_, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(listBox1_, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

LevelChooser::Choice TForm2::chooseLevel(const std::vector<std::string>& lines,
                                         int preselectedLine) {
    listBox1_->clear();
    label1_->clear();
    for (const std::string& line : lines)
        listBox1_->addItem(fromLocalText(line));
    // An index outside the list, such as -1 or lines.size(), leaves no line current.
    listBox1_->setCurrentRow(
        preselectedLine >= 0 && preselectedLine < listBox1_->count() ? preselectedLine : -1);
    // Reset before each run, so a Chosen or Cancelled from an earlier run cannot carry over to a
    // dialog closed from its title bar.
    outcome_ = Outcome::Closed;
    exec();
    // The selection is read after exec returns; a line is reported only for Chosen and -1
    // otherwise.
    return {outcome_, outcome_ == Outcome::Chosen ? selectedLine() : -1};
}

// The list's current line is not always selected: focus makes line 0 current, and Ctrl+click
// deselects the current line. Only a selected line is a choice.
int TForm2::selectedLine() const {
    const QList<QListWidgetItem*> selected = listBox1_->selectedItems();
    return selected.isEmpty() ? -1 : listBox1_->row(selected.front());
}

void TForm2::ListBox1Click() {
    const int line = selectedLine();
    // A deselected list empties the label instead of describing a line.
    label1_->setText(line < 0 ? QString() : fromLocalText(worldLevelLabel(line)));
}

void TForm2::Button1Click() {
    if (selectedLine() < 0)
        return; // nothing chosen: the dialog stays open
    outcome_ = Outcome::Chosen;
    accept();
}

// Cancel always closes, whatever is selected.
void TForm2::Button2Click() {
    outcome_ = Outcome::Cancelled;
    reject();
}

} // namespace dm
