#include "choose_level_dialog.h"

#include "level/choose_level_list.h"
#include "ui/dialog_layout.h"
#include "ui/text_conversion.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace dm {
namespace {

constexpr int kVisibleLines = 16;

} // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent), listBox1_(named(new QListWidget(this), "ListBox1")),
      label1_(named(new QLabel(this), "Label1")) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Choose Level"));
    QDialogButtonBox* buttons = dialogButtons(*this,
                                              {{"OK", "Button1", QDialogButtonBox::AcceptRole},
                                               {"Cancel", "Button2", QDialogButtonBox::RejectRole}},
                                              Qt::Vertical);
    auto* layout = new QGridLayout(this);
    layout->addWidget(listBox1_, 0, 0);
    layout->addWidget(buttons, 0, 1);
    layout->addWidget(label1_, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(listBox1_, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(listBox1_, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Button1Click(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { Button2Click(); });
}

LevelChooser::Choice TForm2::chooseLevel(const std::vector<std::string>& lines,
                                         int preselectedLine) {
    listBox1_->clear();
    label1_->clear();
    fitToFont(static_cast<int>(lines.size()));
    for (const std::string& line : lines)
        listBox1_->addItem(fromLocalText(line));
    listBox1_->setCurrentRow(
        preselectedLine >= 0 && preselectedLine < listBox1_->count() ? preselectedLine : -1);
    outcome_ = Outcome::Closed;
    exec();
    return {outcome_, outcome_ == Outcome::Chosen ? selectedLine() : -1};
}

// At the font of this opening: a list of a good many lines, and a label wide enough for the label
// of every line, so the dialog keeps its size while the user clicks.
void TForm2::fitToFont(int lineCount) {
    listBox1_->setMinimumHeight(listBox1_->fontMetrics().height() * kVisibleLines);
    int widest = 0;
    for (int line = 0; line < lineCount; ++line)
        widest = std::max(
            widest, label1_->fontMetrics().horizontalAdvance(fromLocalText(worldLevelLabel(line))));
    label1_->setMinimumWidth(widest);
}

// The list's current line is not always selected: focus makes line 0 current, and Ctrl+click
// deselects the current line. Only a selected line is a choice.
int TForm2::selectedLine() const {
    const QList<QListWidgetItem*> selected = listBox1_->selectedItems();
    return selected.isEmpty() ? -1 : listBox1_->row(selected.front());
}

void TForm2::ListBox1Click() {
    const int line = selectedLine();
    label1_->setText(line < 0 ? QString() : fromLocalText(worldLevelLabel(line)));
}

void TForm2::Button1Click() {
    if (selectedLine() < 0)
        return; // nothing chosen: the dialog stays open
    outcome_ = Outcome::Chosen;
    accept();
}

void TForm2::Button2Click() {
    outcome_ = Outcome::Cancelled;
    reject();
}

} // namespace dm
