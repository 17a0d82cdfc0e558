#include "check_report_dialog.h"

#include "ui/show_in_front.h"
#include "ui/text_conversion.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace dm {
namespace {

constexpr int columnsWidth() {
    int width = 0;
    for (const ReportColumn& column : kReportColumns)
        width += column.width;
    return width;
}

constexpr int kListWidth = columnsWidth() + 4; // and the list's frame

} // namespace

TForm12b::TForm12b(const ErrorTexts& texts, const NameLists& names, GoToObject goToObject,
                   QWidget* parent)
    : QDialog(parent), texts_(texts), names_(names), goToObject_(std::move(goToObject)),
      listView1_(new QTreeWidget(this)) {
    setWindowTitle(QStringLiteral("Errors in Object List"));
    setModal(false);
    listView1_->setRootIsDecorated(false);
    listView1_->setColumnCount(static_cast<int>(kReportColumns.size()));
    QStringList titles;
    for (const ReportColumn& column : kReportColumns)
        titles << QString::fromLatin1(column.title);
    listView1_->setHeaderLabels(titles);
    for (std::size_t column = 0; column < kReportColumns.size(); ++column)
        listView1_->setColumnWidth(static_cast<int>(column), kReportColumns[column].width);
    listView1_->header()->setStretchLastSection(false);
    listView1_->setGeometry(8, 8, kListWidth, 240);
    connect(listView1_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { goToRow(item); });
    listView1_->installEventFilter(this);
    auto* button1 = new QPushButton(QStringLiteral("OK"), this);
    button1->setGeometry((kListWidth + 16 - 75) / 2, 256, 75, 25);
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setFixedSize(kListWidth + 16, 290);
}

void TForm12b::showErrors(const std::vector<ObjectError>& errors, const LevelBlock& level) {
    errors_ = errors;
    rows_ = reportRows(errors, level, names_, texts_);
    hide(); // shown again below, so the list is filled afresh
    showInFront(*this);
}

void TForm12b::showEvent(QShowEvent* event) {
    listView1_->clear();
    QList<QTreeWidgetItem*> items;
    for (const ReportRow& row : rows_) {
        QStringList columns;
        for (const std::string& text : row)
            columns << fromGameText(text);
        items << new QTreeWidgetItem(columns);
    }
    listView1_->addTopLevelItems(items);
    QDialog::showEvent(event);
}

// Enter on the selected row goes to its object and stays in the list, rather than reaching the
// dialog's OK button.
bool TForm12b::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listView1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        QTreeWidgetItem* current = listView1_->currentItem();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current && current->isSelected()) {
            goToRow(current);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm12b::goToRow(QTreeWidgetItem* item) {
    const auto row = static_cast<std::size_t>(listView1_->indexOfTopLevelItem(item));
    if (row >= errors_.size())
        return;
    if (const std::optional<ObjectOnTile> target = reportedObjectOnTile(errors_[row]))
        goToObject_(target->tile, target->object);
}

void TForm12b::Button1Click() {
    hide();
}

} // namespace dm
