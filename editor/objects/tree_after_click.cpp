/*
 * Keeps an explicit action from the click; otherwise the tree stays only when the click lands on
 * the tile it shows.
 */
#include "tree_after_click.h"

namespace dm {

ObjectTreeAction treeAfterMapClick(const WindowClick& click, std::optional<Point> treeTile) {
    if (click.tree != ObjectTreeAction::Keep)
        return click.tree;
    const bool sameTile = treeTile && treeTile->x == click.tile.x && treeTile->y == click.tile.y;
    return sameTile ? ObjectTreeAction::Keep : ObjectTreeAction::Clear;
}

} // namespace dm
