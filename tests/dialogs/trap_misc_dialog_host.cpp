/*
 * Sets up the Triggers/Traps (TForm9) and Misc. Objects (TForm12) dialogs over a copy of the demo
 * showcase level, and adds helpers that read a dialog back through its control names. The
 * constructor fills the name lists before it builds either dialog, so both dialogs get the demo's
 * object names through `names`. `objectOn` finds an object index by walking a tile's object chain
 * in that same copy. `shownRows` and `shownLists` rely on one naming scheme: row n has Label n,
 * Edit n or ComboBox n+1, and CheckBox n or RadioButton n, while ComboBox1 is the kind list.
 * `kindsIn` turns a kind-table cell into the kind numbers it lists.
 */
#include "trap_misc_dialog_host.h"

#include "archive/read_archive_directory.h"
#include "levels/demo_levels.h"
#include "texts/demo_names.h"

#include <charconv>

namespace dm::test {

// `application` is declared first, so the Qt application exists before `mainWindow` and the
// dialogs are built. `level` holds its own copy of the showcase level's block.
TrapMiscDialogHost::TrapMiscDialogHost()
    : level(std::make_unique<LevelBlock>(demo::showcaseLevel().level)) {
    const std::vector<std::string> objectNames = demo::objectNames();
    // There is no bounds check: `ObjectNames` must have at least as many entries as
    // `demo::objectNames()` returns.
    std::copy(objectNames.begin(), objectNames.end(), names.ObjectNames.begin());
    mainWindow.resize(640, 480);
    form9 = new TForm9(records.door(), names, prompts, mainWindow);
    form12 = new TForm12(records.door(), names, prompts, mainWindow);
    mainWindow.show();
}

std::uint32_t TrapMiscDialogHost::id(std::string_view name) const {
    return demo::itemId(name);
}

ObjectIndex TrapMiscDialogHost::objectOn(int x, int y, std::string_view name) const {
    // The chain starts at the tile's FirstObject word and follows each record's Next field. Index
    // 0 ends the chain.
    auto index = static_cast<ObjectIndex>(level->tile(x, y, TileWord::FirstObject));
    // The step limit stops the walk after kObjectCount links, so a chain whose Next links form a
    // loop still ends.
    for (int step = 0; index != 0 && step < kObjectCount; ++step) {
        if (level->object(index, ObjectRecord::ItemId) == demo::itemId(name))
            return index;
        index = static_cast<ObjectIndex>(level->object(index, ObjectRecord::Next));
    }
    // The function throws both when the chain ends and when the step limit is reached without a
    // match.
    throw std::runtime_error("no " + std::string(name) + " on the tile");
}

namespace {

// Wraps a caption in double quotes, as the kind tables write captions.
std::string quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

// The shown control of those named, if any.
template <class Control>
const Control* shownOf(const QWidget& dialog, std::initializer_list<std::string> names) {
    // The names are tried in the given order, and the first control that exists and passes
    // `shown()` wins. For example, a hidden Edit3 lets a shown ComboBox4 answer for row 3.
    for (const std::string& name : names)
        if (const auto* control = dialog.findChild<Control*>(QString::fromStdString(name));
            control && shown(*control))
            return control;
    return nullptr;
}

} // namespace

std::vector<std::string> shownRows(const QWidget& dialog) {
    std::vector<std::string> rows;
    // Rows are counted from Label1 up to the first missing label, so a gap in label numbers ends
    // the scan even if later labels exist.
    for (int n = 1; dialog.findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); ++n) {
        const std::string number = std::to_string(n);
        std::vector<std::string> controls;
        // A row's list is ComboBox n+1 because ComboBox1 is the kind list. The saved test sets
        // ComboBox1 to index 35 and gets item id 384 + 35.
        if (const auto* input =
                shownOf<QWidget>(dialog, {"Edit" + number, "ComboBox" + std::to_string(n + 1)}))
            controls.push_back(input->objectName().toStdString());
        if (const auto* toggle =
                shownOf<QAbstractButton>(dialog, {"CheckBox" + number, "RadioButton" + number}))
            controls.push_back(toggle->objectName().toStdString() + " " + quoted(toggle->text()));
        std::string row;
        if (const auto* caption = shownOf<QLabel>(dialog, {"Label" + number}))
            row = quoted(caption->text()) + " → ";
        for (std::size_t i = 0; i < controls.size(); ++i)
            row += (i > 0 ? ", " : "") + controls[i];
        // A row is dropped only when its label is hidden and it has no shown control. A row with a
        // hidden label and a shown Edit2 still comes out as plain "Edit2".
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

std::vector<std::vector<std::string>> shownLists(const QWidget& dialog) {
    std::vector<std::vector<std::string>> lists;
    // Starts at ComboBox2 to skip the kind list and stops at the first missing number. Hidden
    // lists are skipped but do not end the scan.
    for (int n = 2;
         const auto* list = dialog.findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(n)); ++n)
        if (shown(*list)) {
            std::vector<std::string> lines;
            for (int line = 0; line < list->count(); ++line)
                lines.push_back(list->itemText(line).toStdString());
            lists.push_back(lines);
        }
    return lists;
}

// Example: "9, 10, 15, 19–22" gives 9, 10, 15, 19, 20, 21, 22. For a single item, the first and
// last values are the same number, so the loop runs once.
std::vector<int> kindsIn(std::string_view cell) {
    // The en dash takes more than one byte in UTF-8, so the range end is read from `range +
    // dash.size()`, not from `range + 1`.
    const std::string_view dash = "–";
    const auto number = [](std::string_view text) {
        // `from_chars` reads only the leading digits, so "19–22" yields 19. Text that doesn't
        // start with a number leaves -1, and such an item adds one kind, -1.
        int value = -1;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    std::vector<int> kinds;
    while (!cell.empty()) {
        const std::size_t comma = cell.find(", ");
        const std::string_view item = cell.substr(0, comma);
        const std::size_t range = item.find(dash);
        const int last = number(range == item.npos ? item : item.substr(range + dash.size()));
        for (int kind = number(item); kind <= last; ++kind)
            kinds.push_back(kind);
        // Skips the two bytes of ", ". After the last item, the cell becomes empty and the loop
        // ends.
        cell = comma == cell.npos ? std::string_view{} : cell.substr(comma + 2);
    }
    return kinds;
}

} // namespace dm::test
