#pragma once
// TreeView1: shows the tile object tree's node list. Labels are read-only, the whole row is
// selected, the selection stays visible when the tree loses the focus, and each level is indented
// by 19 pixels. Nodes show expanded.

#include "object_tree.h"

#include <QTreeWidget>

#include <optional>

namespace dm {

class ObjectTreeView : public QTreeWidget {
  public:
    static constexpr int Indent = 19;

    explicit ObjectTreeView(QWidget* parent);

    // Fills the view from the node list and selects the tree's selected node, without reporting a
    // change of the selection.
    void showNodes(const ObjectTree& tree);

    // The position of the current node in depth-first order; nothing when no node is current.
    std::optional<std::size_t> currentPosition() const;
    // The node at a position, for tests and for showing it.
    QTreeWidgetItem* itemAtPosition(std::size_t position) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitColumn();
};

} // namespace dm
