#pragma once
// A stand-in for the user: answers prompts from a script and records everything shown, so tests
// and headless runs drive the same workflows as the window.

#include "prompts.h"

#include <deque>
#include <vector>

namespace dm {

class ScriptedPrompts : public Prompts {
  public:
    struct Shown {
        enum class Kind { Message, Error, SaveQuestion, TextPrompt, OpenDialog, SaveDialog } kind;
        std::string text;   // message text, prompt caption, or the dialog's filter
        std::string detail; // prompt text plus initial text, or the dialog's start directory
    };

    // Answers, consumed in order by askText and the file dialogs; nothing means Cancel.
    void answer(std::optional<std::string> reply) { replies_.push_back(std::move(reply)); }
    // Answers to the unsaved-changes question, consumed in order.
    void answer(SaveChoice choice) { choices_.push_back(choice); }

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> messages() const; // texts of messages and errors, in order
    bool allAnswersUsed() const { return replies_.empty() && choices_.empty(); }

    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    SaveChoice askToSaveChanges(const std::string& text) override;
    std::optional<std::string> askText(const std::string& caption, const std::string& prompt,
                                       const std::string& initialText) override;
    std::optional<std::string> chooseFileToOpen(const std::string& filter,
                                                const std::string& startDirectory) override;
    std::optional<std::string> chooseFileToSave(const std::string& filter,
                                                const std::string& startDirectory) override;

  private:
    std::optional<std::string> nextReply();

    std::deque<std::optional<std::string>> replies_;
    std::deque<SaveChoice> choices_;
    std::vector<Shown> shown_;
};

} // namespace dm
