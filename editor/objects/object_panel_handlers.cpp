// The event handlers of the Objects mode and of the object commands.

#include "object_fields.h"
#include "object_names.h"
#include "object_panel.h"
#include "object_tree_view.h"
#include "tree_after_click.h"
#include "tree_building.h"
#include "uicore/error_guard.h"
#include "ui/text_conversion.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dm {

void ObjectPanel::windowClicked(const WindowClick& click) {
    // The enabling is applied for every click, but only a map click goes on to touch the tree.
    const bool mapClick = click.kind == ClickKind::Map;
    apply(onWindowClick(mapClick, click.onMap, copyBuffer_.holdsObject()));
    if (!mapClick)
        return;
    switch (treeAfterMapClick(click, tree_.tile())) {
    case ObjectTreeAction::Build:
        buildObjectTree(tree_, data_.level.levelBlock, data_.names, click.tile, click.treeFirst);
        break;
    case ObjectTreeAction::Clear:
        // A clear on the map leaves an empty tree that still belongs to the clicked tile, so
        // tree_.tile() names it. Off the map, the tree has no tile at all.
        if (click.onMap)
            tree_.startFor(click.tile);
        else
            tree_.clear();
        break;
    case ObjectTreeAction::Keep:
        break;
    }
    showTree();
    // Both buttons follow whether the click landed on the map.
    button2_->setEnabled(click.onMap);
    button4_->setEnabled(click.onMap);
    forgetSelectedObject();
}

void ObjectPanel::modeChanged(const ModeChange& change) {
    if (change.disableObjectCommands)
        apply(allObjectCommandsOff());
}

void ObjectPanel::levelChanged(bool clearTree, bool disableCommands) {
    if (disableCommands)
        apply(allObjectCommandsOff());
    if (!clearTree)
        return;
    // The selected tile stays selected in the new level: the empty tree belongs to it.
    const Point tile = data_.view.SelectedTile;
    if (isTileOnMap(tile.x, tile.y))
        tree_.startFor(tile);
    else
        tree_.clear();
    showTree();
    forgetSelectedObject();
}

void ObjectPanel::levelReplaced() {
    const std::optional<Point> tile = tree_.tile();
    if (!tile)
        return;
    // Only the tile's FirstObject word is read. A positive index rebuilds the chain, while 0
    // leaves an empty tree that is still tied to the tile.
    const auto first = static_cast<ObjectIndex>(
        data_.level.levelBlock.tile(tile->x, tile->y, TileWord::FirstObject));
    if (first > 0)
        buildObjectTree(tree_, data_.level.levelBlock, data_.names, *tile, first);
    else
        tree_.startFor(*tile);
    showTree();
    forgetSelectedObject();
    // After the rebuild no node is selected, so the enablings come from onTreeRebuilt.
    apply(onTreeRebuilt());
}

void ObjectPanel::TreeView1Change() {
    // A node whose label starts with no number, such as a "New Object" node, makes
    // selectedObjectIndex throw. runGuarded handles that case, and the boxes stay as they were.
    runGuarded(prompts_, [&] {
        tree_.select(treeView1_->currentPosition());
        const auto index = tree_.selectedObjectIndex();
        if (!index)
            return;
        apply(onNodeSelected(), *index);
        // The boxes are enabled before their texts are set. setText then fires Edit4Change to
        // Edit6Change, which write the same values back under their merge keys.
        for (QLineEdit* box : {edit4_, edit5_, edit6_})
            box->setEnabled(true);
        showSelectedFields();
    });
}

void ObjectPanel::showSelectedFields() {
    runGuarded(prompts_, [&] {
        const auto index = tree_.selectedObjectIndex();
        if (!index)
            return;
        const LevelBlock& level = data_.level.levelBlock;
        const ObjectFieldTexts texts = objectFieldTexts(level, *index);
        edit4_->setText(fromLocalText(texts.owner));
        edit5_->setText(fromLocalText(texts.quantityOrLink));
        edit6_->setText(fromLocalText(texts.next));
        label8_->setText(fromGameText(objectNameLabel(level, *index, data_.names)));
    });
}

bool ObjectPanel::selectObject(ObjectIndex object) {
    // positionOf skips nodes without a number. setCurrentItem then fires currentItemChanged, so
    // TreeView1Change runs just as it does for a click.
    const auto position = tree_.positionOf(object);
    if (position)
        treeView1_->setCurrentItem(treeView1_->itemAtPosition(*position));
    return position.has_value();
}

void ObjectPanel::onSelected(const PropertyHandler& action) {
    runGuarded(prompts_, [&] {
        if (const auto index = tree_.selectedObjectIndex())
            action(*index);
    });
}

void ObjectPanel::runPropertyCommand(const std::string& command, ObjectScope scope,
                                     const PropertyHandler& run) {
    onSelected([&](ObjectIndex index) {
        // An empty message means the object is within the command's scope.
        if (const std::string refusal = wrongKindMessage(command, scope, index); !refusal.empty())
            prompts_.showMessage(refusal);
        else
            run(index);
    });
}

void ObjectPanel::editBox(EditKind kind, const char* box,
                          const std::function<void(LevelBlock&, ObjectIndex)>& edit) {
    // Typing makes one edit per keystroke, and MergeKey{box, index} lets the door join them. For
    // example, typing "1" then "12" into the quantity box of object 7 uses the key {"quantity", 7}
    // both times.
    onSelected([&](ObjectIndex index) {
        // The map may show the change (a marker); the boxes are being typed into.
        data_.door.edit(
            kind, [&](CurrentLevel& level) { edit(level.levelBlock, index); },
            {.merge = MergeKey{box, index},
             .redraws = {.map = true, .strip = false, .objectBoxes = false}});
    });
}

void ObjectPanel::Edit4Change() {
    editBox(EditKind::ObjectOwner, "owner", [&](LevelBlock& level, ObjectIndex index) {
        // Empty text returns nothing and leaves the list alone. A value with no list item selects
        // -1, which clears the list's selection.
        if (const auto edit = editOwner(level, index, toLocalText(edit4_->text())))
            comboBox2_.setCurrentIndex(edit->listItem.value_or(-1));
    });
}

void ObjectPanel::Edit5Change() {
    editBox(EditKind::ObjectQuantity, "quantity", [&](LevelBlock& level, ObjectIndex index) {
        editQuantityOrLink(level, index, toLocalText(edit5_->text()));
    });
}

void ObjectPanel::Edit6Change() {
    editBox(EditKind::ObjectLink, "link", [&](LevelBlock& level, ObjectIndex index) {
        editNext(level, index, toLocalText(edit6_->text()));
    });
}

void ObjectPanel::ComboBox2Change() {
    // The item's row is the owner value, with item 0 as the empty entry. Writing it into Edit4
    // sends it through Edit4Change and the door like typed text.
    edit4_->setText(QString::number(comboBox2_.currentIndex()));
}

void ObjectPanel::finish(const CommandOutcome& outcome) {
    if (!outcome.refusal.empty())
        prompts_.showMessage(outcome.refusal);
    // The tree is redrawn only when something changed; a refusal alone leaves it as shown.
    if (outcome.changed)
        showTree();
}

void ObjectPanel::newObject(ObjectKind kind) {
    runGuarded(prompts_, [&] {
        const EditKind edit =
            kind == ObjectKind::Static ? EditKind::NewStaticObject : EditKind::NewMobileObject;
        finish(data_.door.edit(edit, [&](CurrentLevel& level) {
            // The call is qualified with dm:: because the member newObject would otherwise hide
            // the free function; CheckBox3 is read at the moment the edit runs.
            return dm::newObject(level.levelBlock, tree_, kind, checkBox3_->isChecked());
        }));
    });
}

void ObjectPanel::Button2Click() {
    newObject(ObjectKind::Static);
}

void ObjectPanel::Button4Click() {
    newObject(ObjectKind::Mobile);
}

void ObjectPanel::DeleteObject1Click() {
    runGuarded(prompts_, [&] {
        const CommandOutcome outcome =
            data_.door.edit(EditKind::DeleteObject, [&](CurrentLevel& level) {
                return deleteObject(level.levelBlock, tree_);
            });
        // A delete that changed the tree drops the boxes and name before finish redraws the tree.
        if (outcome.changed)
            forgetSelectedObject();
        finish(outcome);
    });
}

void ObjectPanel::CopyObject1Click() {
    // Copying reads the level without going through the door, so it makes no level edit;
    // copyBuffer_ keeps the copy for later pastes.
    runGuarded(prompts_, [&] { copyObject(data_.level.levelBlock, tree_, copyBuffer_); });
}

void ObjectPanel::PasteObject1Click() {
    runGuarded(prompts_, [&] {
        finish(data_.door.edit(EditKind::PasteObject, [&](CurrentLevel& level) {
            return pasteObject(level.levelBlock, tree_, copyBuffer_);
        }));
    });
}

} // namespace dm
