#pragma once
// What the editor asks of the user and tells the user, independent of the toolkit. The window
// implements it with real dialogs (editor/ui), the headless commands with the console, and tests
// with ScriptedPrompts.

#include <optional>
#include <string>

namespace dm {

enum class SaveChoice { Save, Discard, Cancel };

class Prompts {
  public:
    virtual ~Prompts() = default;

    // A plain message box with an OK button.
    virtual void showMessage(const std::string& text) = 0;

    // The message box captioned "Error" with the warning icon.
    virtual void showError(const std::string& text) = 0;

    // A question about unsaved changes with the buttons Save, Discard and Cancel.
    virtual SaveChoice askToSaveChanges(const std::string& text) = 0;

    // A one-line text prompt with OK and Cancel; the typed text, or nothing on Cancel.
    virtual std::optional<std::string> askText(const std::string& caption,
                                               const std::string& prompt,
                                               const std::string& initialText) = 0;

    // File dialogs. `filter` has the form "ARK Files|*.ark|All files|*.*"; the chosen path, or
    // nothing when the user cancels.
    virtual std::optional<std::string> chooseFileToOpen(const std::string& filter,
                                                        const std::string& startDirectory) = 0;
    virtual std::optional<std::string> chooseFileToSave(const std::string& filter,
                                                        const std::string& startDirectory) = 0;
};

} // namespace dm
