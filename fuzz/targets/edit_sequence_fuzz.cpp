// A random series of edits on an arbitrary level (support/fuzzed_level.h), undone step by step
// through the editor's EditHistory, then redone. After the level the input is a list of up to 24
// steps, each a byte naming it and the bytes it reads (support/edit_steps.h): map clicks (terrain
// edits with the side panel's choices, or a slot of the picture strip), mode changes, node
// selection, New Static and New Mobile Object (with or without Sp-Linked), Delete, Copy and Paste
// Object, the owner, quantity and link boxes, the five property dialogs' OK with random values,
// Select Texture, Undo and Redo. Every step runs the handlers' logic the way the window does, and
// after it the window's record into the history. Checked besides the sanitizers:
// - a step that refuses (a command the lists cannot serve, text that is not a whole number)
//   leaves the level and the tree as they were;
// - New and Paste lose no object to the level (support/object_reach.h): every object in use that
//   a chain from a tile held before is held after, and the new object is held where its node is
//   when the object of the node it went under was held (a tree not built again since an edit may
//   show objects no chain holds any more); unless the free list handed out an object that a chain
//   holds, which relinking cuts out of its chain;
// - undoing every step gives the level byte for byte as it started, redoing them all the level as
//   the last step (or the last one redone) left it.
// Other edits leave objects unreachable by the editor's own rules, so they are not checked for
// it: Delete keeps the contents of a container linked to it; the quantity and link boxes write
// any value; Object Flags (Quantity Flag), Object Special, Triggers/Traps and Misc. Objects turn a
// link into a quantity or overwrite it.

#include "checks/free_objects.h"
#include "dialogs/enchantment_choice.h"
#include "dialogs/flags_bits.h"
#include "dialogs/kind_values.h"
#include "dialogs/misc_kinds.h"
#include "dialogs/mobile_info_values.h"
#include "dialogs/trap_kinds.h"
#include "history/edit_history.h"
#include "objects/edit_menu_rules.h"
#include "objects/object_allocation.h"
#include "objects/object_commands.h"
#include "objects/object_fields.h"
#include "objects/tree_after_click.h"
#include "objects/tree_building.h"
#include "support/edit_steps.h"
#include "support/fuzzed_level.h"
#include "support/names.h"
#include "support/object_reach.h"
#include "support/pictures.h"
#include "uicore/whole_number.h"
#include "view/panel_modes.h"
#include "view/texture_picker.h"
#include "view/window_click.h"
#include "view/window_paint.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using dm::fuzz::InputReader;

// Enough for a container filled, copied, pasted, edited and undone; each step records a snapshot.
constexpr int kMaxSteps = 24;

// The window's state that the steps work on.
struct Editor {
    std::unique_ptr<dm::CurrentLevel> current = std::make_unique<dm::CurrentLevel>();
    dm::EditHistory history;
    dm::ObjectTree tree;
    dm::CopyBuffer copied;
    dm::MapView view;

    dm::LevelBlock& level() { return current->levelBlock; }
    dm::LevelSnapshot snapshot() const { return dm::snapshotOf(*current); }
};

// A box's text: numbers of every size, empty text and text that is not a number.
std::string typedText(InputReader& input) {
    switch (input.below(8)) {
    case 0:
        return "";
    case 1:
        return std::to_string(static_cast<std::int16_t>(input.word()));
    case 2:
        return std::to_string(input.byte());
    case 3: {
        const std::uint32_t low = input.word();
        return std::to_string(static_cast<std::int32_t>(low | std::uint32_t{input.word()} << 16));
    }
    case 4:
        return "2147483648";
    case 5:
        return "-1";
    case 6:
        return " 12";
    default:
        return "x";
    }
}

void requireUnchanged(const Editor& editor, const dm::LevelSnapshot& before,
                      const std::vector<dm::TreeNode>& nodesBefore) {
    if (!(editor.snapshot() == before) || editor.tree.nodes() != nodesBefore)
        std::abort(); // a refused step changed the level or the tree
}

// ObjectPanel::windowClicked after clickWindow.
void updateTree(Editor& editor, const dm::WindowClick& click) {
    if (click.kind != dm::ClickKind::Map)
        return;
    switch (dm::treeAfterMapClick(click, editor.tree.tile())) {
    case dm::ObjectTreeAction::Build:
        dm::buildObjectTree(editor.tree, editor.level(), dm::fuzz::fuzzNames(), click.tile,
                            click.treeFirst);
        break;
    case dm::ObjectTreeAction::Clear:
        if (click.onMap)
            editor.tree.startFor(click.tile);
        else
            editor.tree.clear();
        break;
    case dm::ObjectTreeAction::Keep:
        break;
    }
}

void clickMap(Editor& editor, InputReader& input) {
    dm::MapView& view = editor.view;
    const int size = view.TileSize;
    dm::Point click;
    if (input.flag()) { // on the strip, where the mode shows it
        click = {dm::kStripPosition.x + input.below(dm::kStripWidth),
                 dm::kStripPosition.y + input.below(dm::kStripHeight)};
    } else { // on a tile, or up to two tiles off the map
        const int column = input.below(dm::kMapSize + 4) - 2 - view.ScrollColumn;
        const int row = dm::kMapSize - 1 - (input.below(dm::kMapSize + 4) - 2) - view.ScrollRow;
        click = {view.MapOrigin.x + column * size + input.below(size),
                 view.MapOrigin.y + row * size + input.below(size)};
    }
    view.RampDirection = input.below(dm::kRampDirectionCount);
    dm::TerrainChoices choices;
    choices.ramp = input.flag();
    choices.flags = input.flag();
    for (bool& box : choices.flagBoxes)
        box = input.flag();
    choices.height = input.flag();
    choices.heightText = typedText(input);

    const dm::LevelSnapshot before = editor.snapshot();
    const std::vector<dm::TreeNode> nodesBefore = editor.tree.nodes();
    try {
        updateTree(editor, dm::clickWindow(click, true, editor.level(), view, choices));
    } catch (const dm::InvalidWholeNumber&) {
        requireUnchanged(editor, before, nodesBefore);
    }
}

void changeMode(Editor& editor, InputReader& input) {
    dm::changeMode(editor.view, static_cast<dm::EditingMode>(input.below(4)));
    if (dm::modeShowsStrip(editor.view.EditMode))
        editor.view.StripScroll = input.below(dm::stripLastPosition(editor.view.EditMode) + 1);
}

void selectNode(Editor& editor, InputReader& input) {
    const int position = input.below(static_cast<int>(editor.tree.size()) + 1);
    editor.tree.select(static_cast<std::size_t>(position));
}

// Whether the next New or Paste of the kind takes an object that a chain holds: a damaged free
// list may name one, and relinking it cuts its chain.
bool takesHeldObject(const dm::LevelBlock& level, dm::ObjectKind kind, const dm::ObjectSet& held) {
    dm::LevelBlock taking = level;
    const dm::ObjectIndex taken = dm::takeFreeObject(taking, kind);
    return taken != 0 && held[taken];
}

// The position of the node a command inserted: the first where the nodes differ.
std::size_t insertedPosition(const std::vector<dm::TreeNode>& before,
                             const std::vector<dm::TreeNode>& after) {
    return static_cast<std::size_t>(
        std::mismatch(before.begin(), before.end(), after.begin()).first - before.begin());
}

// New Static Object, New Mobile Object and Paste Object.
template <typename Command> void addObject(Editor& editor, dm::ObjectKind kind, Command command) {
    const dm::LevelSnapshot before = editor.snapshot();
    const std::vector<dm::TreeNode> nodesBefore = editor.tree.nodes();
    const dm::CommandOutcome outcome = command();
    if (!outcome.refusal.empty() || !outcome.changed) {
        requireUnchanged(editor, before, nodesBefore);
        return;
    }
    const dm::ObjectSet heldBefore = dm::fuzz::reachedObjects(before.levelBlock);
    if (takesHeldObject(before.levelBlock, kind, heldBefore))
        return;
    const dm::ObjectSet heldAfter = dm::fuzz::reachedObjects(editor.level());
    if ((heldBefore & ~heldAfter & ~dm::freeObjects(editor.level())).any())
        std::abort(); // an object in use that a chain held is held no more
    // The new object goes where its node is; a node a tree not built again since an edit still
    // shows may stand for an object no chain holds any more, and then so is the new one.
    const std::size_t inserted = insertedPosition(nodesBefore, editor.tree.nodes());
    const std::optional<std::size_t> parent = editor.tree.parentOf(inserted);
    if ((!parent || heldBefore[editor.tree.objectAt(*parent)]) &&
        !heldAfter[editor.tree.objectAt(inserted)])
        std::abort(); // the new object went where no chain holds it
}

void newObject(Editor& editor, InputReader& input) {
    const dm::ObjectKind kind = input.flag() ? dm::ObjectKind::Mobile : dm::ObjectKind::Static;
    const bool spLinked = input.flag();
    addObject(editor, kind,
              [&] { return dm::newObject(editor.level(), editor.tree, kind, spLinked); });
}

void pasteObject(Editor& editor, InputReader&) {
    const dm::ObjectKind kind = editor.copied.kind == dm::CopyBuffer::Mobile
                                    ? dm::ObjectKind::Mobile
                                    : dm::ObjectKind::Static;
    addObject(editor, kind,
              [&] { return dm::pasteObject(editor.level(), editor.tree, editor.copied); });
}

void deleteObject(Editor& editor, InputReader&) {
    const dm::LevelSnapshot before = editor.snapshot();
    const std::vector<dm::TreeNode> nodesBefore = editor.tree.nodes();
    const dm::CommandOutcome outcome = dm::deleteObject(editor.level(), editor.tree);
    if (!outcome.refusal.empty() || !outcome.changed)
        requireUnchanged(editor, before, nodesBefore);
}

void copyObject(Editor& editor, InputReader&) {
    dm::copyObject(editor.level(), editor.tree, editor.copied);
}

// The three boxes of the side panel, typed into: one history step per box and object.
void typeIntoBox(Editor& editor, InputReader& input) {
    const auto selected = editor.tree.selectedObjectIndex();
    if (!selected)
        return;
    static const std::array<std::string, 3> boxes{"owner", "quantity", "link"};
    const int box = input.below(3);
    const std::string text = typedText(input);
    const dm::LevelSnapshot before = editor.snapshot();
    try {
        if (box == 0)
            dm::editOwner(editor.level(), *selected, text);
        else if (box == 1)
            dm::editQuantityOrLink(editor.level(), *selected, text);
        else
            dm::editNext(editor.level(), *selected, text);
    } catch (const dm::InvalidWholeNumber&) {
        requireUnchanged(editor, before, editor.tree.nodes());
    }
    editor.history.record(*editor.current,
                          dm::MergeKey{boxes[static_cast<std::size_t>(box)], *selected});
}

// The property dialogs' OK, each for the objects of its scope (edit_menu_rules.h).
void storeFlags(Editor& editor, dm::ObjectIndex index, InputReader& input) {
    // "Quantity Flag:", "Enchanted:" and the hidden "Magic Object:", the last row.
    constexpr std::size_t kQuantity = 6;
    constexpr std::size_t kEnchanted = 3;
    constexpr std::size_t kMagic = dm::FlagRows.size() - 1;
    static_assert(dm::FlagRows[kQuantity].checkBoxNumber == 5 &&
                  dm::FlagRows[kEnchanted].checkBoxNumber == 8 &&
                  dm::FlagRows[kMagic].checkBoxNumber == 6);
    dm::ObjectFlagValues values = dm::readObjectFlags(editor.level(), index);
    for (std::size_t row = 0; row < kMagic; ++row)
        values[row] = input.flag();
    if (dm::magicObjectBoxEnabled(values[kQuantity], values[kEnchanted]))
        values[kMagic] = input.flag();
    dm::storeObjectFlags(editor.level(), index, values);
}

void storeMobileInfo(Editor& editor, dm::ObjectIndex index, InputReader& input) {
    dm::MobileInfoValues values = dm::readMobileInfo(editor.level(), index);
    values.whoAmI = input.byte();
    values.attitude = input.below(static_cast<int>(dm::AttitudeLines.size()));
    values.talkedTo = input.flag();
    const dm::MobileNumberTexts texts{typedText(input), typedText(input), typedText(input),
                                      typedText(input), typedText(input)};
    if (!dm::takeMobileNumbers(texts, values)) // the dialog stays open on a refused number
        dm::storeMobileInfo(editor.level(), index, values);
}

void storeEnchantment(Editor& editor, dm::ObjectIndex index, InputReader& input) {
    const int classLine = input.below(static_cast<int>(dm::EnchantmentClasses.size()));
    const int nameLine =
        input.below(dm::EnchantmentClasses[static_cast<std::size_t>(classLine)].count);
    dm::storeEnchantment(editor.level(), index, {classLine, nameLine});
}

// A line of a list, or none (−1).
int listLine(InputReader& input, const std::vector<std::string>& lines) {
    return input.below(static_cast<int>(lines.size()) + 1) - 1;
}

// A kind of the dialog's kind list, or none chosen.
std::optional<int> chosenKind(InputReader& input, int kinds) {
    const int line = input.below(kinds + 1);
    return line < kinds ? std::optional(line) : std::nullopt;
}

// The OK of a kind-rows dialog (Triggers/Traps or Misc. Objects) on the record, with a kind
// chosen or none, typed texts, list lines and toggles.
void storeKindRows(const dm::KindTable& table, Editor& editor, dm::ObjectIndex index,
                   InputReader& input) {
    const std::span<std::uint8_t> record = editor.level().objectRecord(index);
    const auto openingId = editor.level().object(index, dm::ObjectRecord::ItemId);
    const std::optional<int> kind = chosenKind(input, static_cast<int>(table.kinds.size()));
    dm::KindEntry entry;
    for (std::size_t row = 0; row < table.rowCount; ++row) {
        entry.texts[row] = typedText(input);
        entry.toggles[row] = input.flag();
        if (!kind)
            continue;
        const dm::KindRow& shown = table.kinds[static_cast<std::size_t>(*kind)].rows[row];
        if (shown.input == dm::RowInput::List && shown.lines)
            entry.lines[row] = listLine(input, shown.lines(dm::fuzz::fuzzNames()));
    }
    const dm::LevelSnapshot before = editor.snapshot();
    if (dm::storeKind(table, record, kind, openingId, entry))
        requireUnchanged(editor, before, editor.tree.nodes());
}

void storeTrap(Editor& editor, dm::ObjectIndex index, InputReader& input) {
    storeKindRows(dm::trapKinds(), editor, index, input);
}

void storeMisc(Editor& editor, dm::ObjectIndex index, InputReader& input) {
    storeKindRows(dm::miscKinds(), editor, index, input);
}

void propertyDialog(Editor& editor, InputReader& input) {
    using Store = void (*)(Editor&, dm::ObjectIndex, InputReader&);
    static constexpr std::array<std::pair<dm::ObjectScope, Store>, 5> dialogs{{
        {dm::ObjectScope::AnyObject, storeFlags},
        {dm::ObjectScope::MobileOnly, storeMobileInfo},
        {dm::ObjectScope::StaticOnly, storeEnchantment},
        {dm::ObjectScope::StaticOnly, storeTrap},
        {dm::ObjectScope::StaticOnly, storeMisc},
    }};
    const auto& [scope, store] = dialogs[static_cast<std::size_t>(input.below(dialogs.size()))];
    const auto selected = editor.tree.selectedObjectIndex();
    if (selected && dm::scopeIncludes(scope, *selected))
        store(editor, *selected, input);
}

// Select Texture: the picture list scrolled, a click on it, OK.
void selectTexture(Editor& editor, InputReader& input) {
    const dm::fuzz::FuzzPictures& pictures = dm::fuzz::fuzzPictures();
    dm::TexturePicker picker;
    picker.open(editor.view, {pictures.palette, *pictures.textures, *pictures.doors});
    picker.scrollTo(input.below(picker.lastPosition() + 1));
    picker.click({input.below(dm::kStripWidth), input.below(dm::kStripHeight)});
    picker.store(editor.current->textureMap, editor.view);
}

// HistoryCommands::Undo1Click and Redo1Click, then ObjectPanel::levelReplaced.
void replaceLevel(Editor& editor, bool undo) {
    if (!(undo ? editor.history.undo(*editor.current) : editor.history.redo(*editor.current)))
        return;
    const std::optional<dm::Point> tile = editor.tree.tile();
    if (!tile)
        return;
    const auto first = static_cast<dm::ObjectIndex>(
        editor.level().tile(tile->x, tile->y, dm::TileWord::FirstObject));
    if (first > 0)
        dm::buildObjectTree(editor.tree, editor.level(), dm::fuzz::fuzzNames(), *tile, first);
    else
        editor.tree.startFor(*tile);
}

void undo(Editor& editor, InputReader&) {
    replaceLevel(editor, true);
}

void redo(Editor& editor, InputReader&) {
    replaceLevel(editor, false);
}

using Step = void (*)(Editor&, InputReader&);
// In the order of EditStep.
constexpr std::array<Step, dm::fuzz::kEditStepCount> kSteps{
    clickMap,    changeMode,  selectNode,     newObject,     deleteObject, copyObject,
    pasteObject, typeIntoBox, propertyDialog, selectTexture, undo,         redo};
static_assert(static_cast<int>(dm::fuzz::EditStep::Redo) + 1 == dm::fuzz::kEditStepCount);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input({data, size});
    Editor editor;
    dm::restoreSnapshot(*editor.current, dm::fuzz::readFuzzedLevel(input));
    editor.current->levelNumber = 0;
    editor.view.EditMode = dm::EditingMode::Objects;
    editor.history.restart(*editor.current);
    const dm::LevelSnapshot start = editor.snapshot();

    for (int step = 0; step < kMaxSteps && !input.empty(); ++step) {
        kSteps[static_cast<std::size_t>(input.below(kSteps.size()))](editor, input);
        editor.history.record(*editor.current);
    }

    // Steps undone at the end are redone first: redoing every step comes back to that state.
    while (editor.history.redo(*editor.current)) {
    }
    const dm::LevelSnapshot end = editor.snapshot();
    while (editor.history.undo(*editor.current)) {
    }
    if (!(editor.snapshot() == start))
        std::abort(); // undoing every step did not give the level back
    while (editor.history.redo(*editor.current)) {
    }
    if (!(editor.snapshot() == end))
        std::abort(); // redoing every step did not give the last state back
    return 0;
}
