// What the three dialogs share: OK without a change keeps every record as it was, and Cancel and
// the close box keep the record and give the main window back.
#include "levels/demo_levels.h"
#include "property_dialog_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace dm {
namespace {

using test::PropertyDialogHost;

// Pairs a level block with a label so a failing check can say which level it happened on.
struct NamedLevel {
    const char* name;
    LevelBlock level;
};

// Three demo levels plus two whose every byte is pseudo-random. The generator's seed is fixed, so
// the random levels are the same on every run and a failure can be reproduced.
std::vector<NamedLevel> levelsToOpen() {
    std::vector<NamedLevel> levels{{"showcase", demo::showcaseLevel().level},
                                   {"cavern", demo::cavernLevel().level},
                                   {"faulty", demo::faultyLevel().demo.level}};
    std::mt19937 random(2024);
    for (const char* name : {"random bytes 1", "random bytes 2"}) {
        LevelBlock level;
        for (std::uint8_t& byte : level.bytes())
            byte = static_cast<std::uint8_t>(random());
        levels.push_back({name, level});
    }
    return levels;
}

// Opens `dialog` on every object it is offered for and presses OK unchanged.
void expectOkKeepsEveryRecord(QDialog& dialog,
                              const std::function<void(LevelBlock&, ObjectIndex)>& open,
                              QPushButton& ok, ObjectIndex first, ObjectIndex last) {
    // Each call builds fresh levels, so nothing one dialog's run does carries over into the next
    // dialog's run.
    for (NamedLevel& opened : levelsToOpen()) {
        // One snapshot serves every object on the level. The first object whose OK changes
        // anything fails at its own index, and ASSERT stops there instead of reporting every later
        // object too.
        const LevelBlock before = opened.level;
        for (ObjectIndex index = first; index <= last; ++index) {
            open(opened.level, index);
            ASSERT_TRUE(dialog.isVisible());
            ok.click();
            ASSERT_FALSE(dialog.isVisible());
            ASSERT_EQ(opened.level, before) << opened.name << ", object " << index;
        }
    }
}

TEST(PropertyDialogs, OkWithoutAChangeKeepsEveryRecord) {
    PropertyDialogHost host;
    // Flags is offered for objects 1 to 1023, Mobile Extra Info for 1 to 255, and Object Special
    // for 256 to 1023; index 0 is never opened.
    expectOkKeepsEveryRecord(
        *host.flags,
        [&](LevelBlock& level, ObjectIndex i) { host.records.open(*host.flags, level, i); },
        test::button(*host.flags, "Button1"), 1, 1023);
    expectOkKeepsEveryRecord(
        *host.mobileInfo,
        [&](LevelBlock& level, ObjectIndex i) { host.records.open(*host.mobileInfo, level, i); },
        test::button(*host.mobileInfo, "Button1"), 1, 255);
    expectOkKeepsEveryRecord(
        *host.objectSpecial,
        [&](LevelBlock& level, ObjectIndex i) { host.records.open(*host.objectSpecial, level, i); },
        test::button(*host.objectSpecial, "OK"), 256, 1023);
    // Not one of these opens, random levels included, may raise a message to the user.
    EXPECT_TRUE(host.prompts.messages().empty());
}

// Each dialog is opened, edited as a user would, and left by Cancel or by its close box.
TEST(PropertyDialogs, CancelAndTheCloseBoxKeepTheRecordAndEnableTheMainWindow) {
    PropertyDialogHost host;
    // Each case has its own cancel button, because the button names differ between dialogs:
    // Button2 for two of them and Button1 for Object Special.
    struct Case {
        const char* what;
        QDialog& dialog;
        std::function<void(LevelBlock&)> openAndEdit;
        QPushButton& cancel;
    };
    const Case cases[] = {
        {"flags", *host.flags,
         [&](LevelBlock& level) {
             host.records.open(*host.flags, level, 300);
             test::checkBox(*host.flags, "CheckBox1").click();
             test::checkBox(*host.flags, "CheckBox5").click();
         },
         test::button(*host.flags, "Button2")},
        {"mobile info", *host.mobileInfo,
         [&](LevelBlock& level) {
             host.records.open(*host.mobileInfo, level, 4);
             test::edit(*host.mobileInfo, "Edit4").setText("12");
             test::comboBox(*host.mobileInfo, "ComboBox3").setCurrentIndex(9);
         },
         test::button(*host.mobileInfo, "Button2")},
        {"object special", *host.objectSpecial,
         [&](LevelBlock& level) {
             host.records.open(*host.objectSpecial, level, 300);
             test::comboBox(*host.objectSpecial, "ComboBox1").setCurrentIndex(2);
             // Calls the change handler directly so that the kind's list is filled before a row is
             // picked from it.
             host.objectSpecial->ComboBox1Change();
             test::listBox(*host.objectSpecial, "ListBox1").setCurrentRow(7);
         },
         test::button(*host.objectSpecial, "Button1")},
    };
    for (const Case& c : cases) {
        for (const bool byCloseBox : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (byCloseBox ? ", close box" : ", Cancel"));
            // Each pass starts from a fresh copy of the level, so a leak on the first pass cannot
            // hide behind the second.
            LevelBlock level = demo::showcaseLevel().level;
            const LevelBlock before = level;
            c.openAndEdit(level);
            ASSERT_TRUE(c.dialog.isVisible());
            // While the dialog is open the main window is disabled; after either way out it must
            // be enabled again.
            EXPECT_FALSE(host.mainWindow.isEnabled());
            if (byCloseBox)
                c.dialog.close();
            else
                c.cancel.click();
            EXPECT_FALSE(c.dialog.isVisible());
            EXPECT_TRUE(host.mainWindow.isEnabled());
            EXPECT_EQ(level, before);
        }
    }
}

} // namespace
} // namespace dm
