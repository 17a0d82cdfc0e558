#include "object_tree_view.h"

#include "ui/text_conversion.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <vector>

namespace dm {

ObjectTreeView::ObjectTreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(Indent);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // Long labels scroll sideways rather than being cut short (see fitColumn).
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(false);
    // The selected row keeps its active colours when another control has the focus.
    QPalette colours = palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

void ObjectTreeView::showNodes(const ObjectTree& tree) {
    const QSignalBlocker quiet(this);
    const int scrolled = verticalScrollBar()->value();
    clear();
    // The last item seen at each depth: the parent of the next deeper node.
    std::vector<QTreeWidgetItem*> lastAtDepth;
    for (const TreeNode& node : tree.nodes()) {
        const auto depth = static_cast<std::size_t>(node.depth);
        auto* item = depth == 0 || depth > lastAtDepth.size()
                         ? new QTreeWidgetItem(this)
                         : new QTreeWidgetItem(lastAtDepth[depth - 1]);
        item->setText(0, fromGameText(node.label));
        lastAtDepth.resize(depth);
        lastAtDepth.push_back(item);
    }
    expandAll();
    fitColumn();
    QTreeWidgetItem* selected = tree.selected() ? itemAtPosition(*tree.selected()) : nullptr;
    setCurrentItem(selected);
    if (!selected)
        clearSelection();
    verticalScrollBar()->setValue(scrolled);
}

void ObjectTreeView::fitColumn() {
    // As wide as the longest label, and never narrower than the view, so a selected row is
    // highlighted across the whole view.
    setColumnWidth(0, std::max(sizeHintForColumn(0), viewport()->width()));
}

void ObjectTreeView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    fitColumn();
}

std::optional<std::size_t> ObjectTreeView::currentPosition() const {
    const QTreeWidgetItem* current = currentItem();
    if (!current)
        return std::nullopt;
    std::size_t position = 0;
    for (QTreeWidgetItemIterator it(const_cast<ObjectTreeView*>(this)); *it; ++it, ++position)
        if (*it == current)
            return position;
    return std::nullopt;
}

QTreeWidgetItem* ObjectTreeView::itemAtPosition(std::size_t position) const {
    QTreeWidgetItemIterator it(const_cast<ObjectTreeView*>(this));
    for (std::size_t p = 0; *it && p < position; ++p)
        ++it;
    return *it;
}

} // namespace dm
