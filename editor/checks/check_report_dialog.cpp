/*
 * Shows the check's findings in a flat list and lets a row lead to its object. showErrors keeps
 * the errors and their built rows side by side, then hides and shows the dialog so showEvent
 * refills the list and fits the columns. A double click and the event filter's Enter both reach
 * goToRow, which maps the item's position back to errors_.
 */
#include "check_report_dialog.h"

#include "ui/dialog_layout.h"
#include "ui/show_in_front.h"
#include "ui/text_conversion.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dm {
namespace {

constexpr int kListLines = 14; // the header and about a dozen rows

} // namespace

TForm12b::TForm12b(const ErrorTexts& texts, const NameLists& names, GoToObject goToObject,
                   QWidget* parent)
    : QDialog(parent), texts_(texts), names_(names), goToObject_(std::move(goToObject)),
      listView1_(named(new QTreeWidget(this), "ListView1")) {
    setObjectName(QStringLiteral("Form12b"));
    setWindowTitle(QStringLiteral("Errors in Object List"));
    setModal(false);
    // The rows are flat, so no expand decoration indents the first column.
    listView1_->setRootIsDecorated(false);
    listView1_->setColumnCount(static_cast<int>(kReportColumns.size()));
    QStringList titles;
    for (const ReportColumn& column : kReportColumns)
        titles << QString::fromLatin1(column.title);
    listView1_->setHeaderLabels(titles);
    // Without stretching, the last column keeps the width fitColumns sets.
    listView1_->header()->setStretchLastSection(false);
    connect(listView1_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { goToRow(item); });
    listView1_->installEventFilter(this);
    auto* list = new QVBoxLayout;
    list->addWidget(listView1_);
    QDialogButtonBox* buttons =
        dialogButtons(*this, {{"OK", "Button1", QDialogButtonBox::AcceptRole}});
    buttons->setCenterButtons(true);
    layOutAboveButtons(*this, list, buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Button1Click(); });
}

void TForm12b::showErrors(const std::vector<ObjectError>& errors, const LevelBlock& level) {
    // Row i of the list shows rows_[i], built from errors_[i], and goToRow relies on that pairing.
    errors_ = errors;
    rows_ = reportRows(errors, level, names_, texts_);
    hide(); // shown again below, so the list is filled afresh
    showInFront(*this);
}

void TForm12b::showEvent(QShowEvent* event) {
    // showEvent runs on every show, so the rows of an earlier check are dropped first.
    listView1_->clear();
    QList<QTreeWidgetItem*> items;
    for (const ReportRow& row : rows_) {
        QStringList columns;
        for (const std::string& text : row)
            columns << fromGameText(text);
        items << new QTreeWidgetItem(columns);
    }
    listView1_->addTopLevelItems(items);
    fitColumns();
    QDialog::showEvent(event);
}

// Enter on the selected row goes to its object and stays in the list, rather than reaching the
// dialog's OK button.
bool TForm12b::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listView1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        QTreeWidgetItem* current = listView1_->currentItem();
        // When the current item isn't selected, Enter goes on to the dialog as usual.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current && current->isSelected()) {
            goToRow(current);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm12b::goToRow(QTreeWidgetItem* item) {
    // An item not in the list gives −1, which as size_t is the largest value, so the test below
    // rejects it too.
    const auto row = static_cast<std::size_t>(listView1_->indexOfTopLevelItem(item));
    if (row >= errors_.size())
        return;
    // When reportedObjectOnTile gives nothing, the row leads nowhere and nothing is called.
    if (const std::optional<ObjectOnTile> target = reportedObjectOnTile(errors_[row]))
        goToObject_(target->tile, target->object);
}

// The columns as wide as the report's design has them at the system's font, and as much wider as
// the list's font is larger; the list shows every column whole beside its scroll bar.
void TForm12b::fitColumns() {
    const qreal systemSize = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
    const qreal listSize = listView1_->font().pointSizeF();
    // pointSizeF is −1 for a font sized in pixels, hence the test above zero. Example: a 9 pt
    // system font and a 12 pt list give 1.333, so a column designed 60 wide becomes 80.
    const qreal growth = systemSize > 0 && listSize > systemSize ? listSize / systemSize : 1.0;
    // Both frame edges and the vertical scroll bar's width come first, then each column's width is
    // added.
    int listWidth = 2 * listView1_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (std::size_t column = 0; column < kReportColumns.size(); ++column) {
        const int width = qRound(kReportColumns[column].width * growth);
        listView1_->setColumnWidth(static_cast<int>(column), width);
        listWidth += width;
    }
    listView1_->setMinimumSize(listWidth, listView1_->fontMetrics().lineSpacing() * kListLines);
}

void TForm12b::Button1Click() {
    // The dialog is only hidden: it and its rows stay for the next showErrors.
    hide();
}

} // namespace dm
