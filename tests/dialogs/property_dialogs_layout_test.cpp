// The five property dialogs lay themselves out at the default font and at twice its point size:
// every label, check box, radio button and button shows its whole text and no two controls
// overlap. The trap and misc dialogs are checked at kinds of every shape, the one with the most
// rows among them. The test program runs this once more with QT_SCALE_FACTOR=2.

#include "layout_check.h"
#include "property_dialog_host.h"
#include "trap_misc_dialog_host.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <gtest/gtest.h>

#include <functional>

namespace dm {
namespace {

using namespace test;

// The application font at `scale` times the default point size while it lives.
class ScaledFont {
  public:
    explicit ScaledFont(double scale) : default_(QApplication::font()) {
        QFont font = default_;
        font.setPointSizeF(default_.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~ScaledFont() { QApplication::setFont(default_); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

  private:
    QFont default_;
};

// Opens `dialog`, brings it into each state to check, checks it there, and closes it. Returns the
// height of its buttons, to see the font take effect.
int expectEachStateLaidOut(test::RecordDoor& records, ObjectRecordDialog& dialog, LevelBlock& level,
                           ObjectIndex index, const std::vector<std::function<void()>>& states) {
    records.open(dialog, level, index);
    for (std::size_t state = 0; state < states.size(); ++state) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        states[state]();
        expectLaidOut(dialog);
    }
    const int height = dialog.findChild<QDialogButtonBox*>()->height();
    dialog.reject();
    return height;
}

std::function<void()> chooseKind(QWidget& dialog, int kind) {
    return [&dialog, kind] { comboBox(dialog, "ComboBox1").setCurrentIndex(kind); };
}

TEST(PropertyDialogLayout, EveryDialogIsLaidOutAtTheDefaultAndATwiceAsLargeFont) {
    PropertyDialogHost host;
    TrapMiscDialogHost traps;
    LevelBlock level = *traps.level;
    const ObjectIndex creature = 12;
    const ObjectIndex item = traps.objectOn(34, 7, "damage trap");
    const auto nothing = [] {};

    std::vector<int> heights[2];
    for (int scale : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "font x" << scale);
        const ScaledFont font(scale);
        std::vector<int>& atScale = heights[scale - 1];
        atScale.push_back(
            expectEachStateLaidOut(host.records, *host.flags, level, item, {nothing}));
        atScale.push_back(
            expectEachStateLaidOut(host.records, *host.mobileInfo, level, creature, {nothing}));
        atScale.push_back(expectEachStateLaidOut(
            host.records, *host.objectSpecial, level, item, {[&] {
                comboBox(*host.objectSpecial, "ComboBox1").setCurrentIndex(6);
                host.objectSpecial->ComboBox1Change();
            }}));
        // Kinds with a check box, lists, six rows, no rows, and a trigger.
        atScale.push_back(expectEachStateLaidOut(
            traps.records, *traps.form9, level, item,
            {chooseKind(*traps.form9, 0), chooseKind(*traps.form9, 2), chooseKind(*traps.form9, 5),
             chooseKind(*traps.form9, 9), chooseKind(*traps.form9, 35)}));
        // Lists, check boxes on both rows, radio buttons, a list above an edit, the longest
        // check box caption.
        atScale.push_back(
            expectEachStateLaidOut(traps.records, *traps.form12, level, item,
                                   {chooseKind(*traps.form12, 0), chooseKind(*traps.form12, 3),
                                    chooseKind(*traps.form12, 7), chooseKind(*traps.form12, 8),
                                    chooseKind(*traps.form12, 9)}));
    }
    for (std::size_t dialog = 0; dialog < heights[0].size(); ++dialog)
        EXPECT_GT(heights[1][dialog], heights[0][dialog]) << "dialog " << dialog;
}

} // namespace
} // namespace dm
