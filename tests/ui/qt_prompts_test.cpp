/*
 * Checks each dm::QtPrompts method against the modal dialog it opens. whenModalAppears queues a
 * zero-delay timer before the prompt call. The call's dialog then runs its own event loop, the
 * timer fires inside it, and the callback inspects the dialog. The callback then accepts, rejects,
 * clicks or closes the dialog, so the prompt call can return its result. Each test first makes
 * sure the shared QApplication exists.
 */
#include "qt_test_application.h"
#include "ui/qt_prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `inspect` on the modal dialog that `show` opens, as soon as the dialog is up.
void whenModalAppears(const std::function<void(QWidget&)>& inspect) {
    // A zero-delay single shot runs only once an event loop handles events; the prompt's modal
    // loop is that loop, so this must be queued before the prompt call.
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // `inspect` has to finish the dialog, or the prompt call waiting on it never returns.
        inspect(*modal);
    });
}

TEST(QtPrompts, ErrorBoxHasItsCaptionAndWarningIcon) {
    dm::test::qtApplication();
    dm::QtPrompts prompts(nullptr);
    bool inspected = false;
    whenModalAppears([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Error");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->text(), "Couldn't execute the application");
        // The flag proves the callback ran inside the prompt; without it, a prompt that opened no
        // dialog would pass unchecked.
        inspected = true;
        box->accept();
    });
    prompts.showError("Couldn't execute the application");
    EXPECT_TRUE(inspected);
}

TEST(QtPrompts, PlainMessageHasNoIconAndTheExactText) {
    dm::test::qtApplication();
    dm::QtPrompts prompts(nullptr);
    bool inspected = false;
    whenModalAppears([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->text(), "No changes made!");
        inspected = true;
        box->accept();
    });
    prompts.showMessage("No changes made!");
    EXPECT_TRUE(inspected);
}

TEST(QtPrompts, TextPromptReturnsTheTypedTextOrNothingOnCancel) {
    dm::test::qtApplication();
    dm::QtPrompts prompts(nullptr);
    whenModalAppears([](QWidget& modal) {
        auto* dialog = qobject_cast<QInputDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Save to Level Nr:");
        EXPECT_EQ(dialog->labelText(), "Level nr:");
        EXPECT_EQ(dialog->textValue(), "3");
        // Replacing the default "3" shows that the returned value is the edited text, not the
        // default.
        dialog->setTextValue("12");
        dialog->accept();
    });
    EXPECT_EQ(prompts.askText("Save to Level Nr:", "Level nr:", "3"), "12");

    // Rejecting, as Cancel does, makes askText return no value at all rather than an empty string.
    whenModalAppears([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    EXPECT_EQ(prompts.askText("Save to Level Nr:", "Level nr:", "3"), std::nullopt);
}

TEST(QtPrompts, UnsavedChangesQuestionReturnsTheButtonPressed) {
    dm::test::qtApplication();
    dm::QtPrompts prompts(nullptr);
    const std::vector<std::pair<QMessageBox::StandardButton, dm::SaveChoice>> answers{
        {QMessageBox::Save, dm::SaveChoice::Save},
        {QMessageBox::Discard, dm::SaveChoice::Discard},
        {QMessageBox::Cancel, dm::SaveChoice::Cancel}};
    for (const auto& [button, choice] : answers) {
        whenModalAppears([button](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), "The level has unsaved changes.");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            QStringList captions;
            for (QAbstractButton* shown : box->buttons())
                captions << shown->text().remove('&');
            captions.sort();
            EXPECT_EQ(captions, QStringList({"Cancel", "Discard", "Save"}));
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
            // Clicking the real button shows that each standard button maps to its own SaveChoice.
            box->button(button)->click();
        });
        EXPECT_EQ(prompts.askToSaveChanges("The level has unsaved changes."), choice);
    }

    // Escape and the close box are Cancel.
    whenModalAppears([](QWidget& modal) { modal.close(); });
    // The box is closed with no button pressed.
    EXPECT_EQ(prompts.askToSaveChanges("The level has unsaved changes."), dm::SaveChoice::Cancel);
}

} // namespace
