/*
 * Plays the user's part from two queues of answers. The text prompt and the file dialogs take the
 * next reply, and the unsaved-changes question takes the next SaveChoice. Every call is first
 * appended to the shown list, so a test can check what was asked and in what order. Running out of
 * answers throws std::logic_error instead of answering, and messages() filters the list down to
 * message and error texts.
 */
#include "scripted_prompts.h"

#include <stdexcept>

namespace dm {

std::vector<std::string> ScriptedPrompts::messages() const {
    std::vector<std::string> texts;
    for (const Shown& item : shown_)
        if (item.kind == Shown::Kind::Message || item.kind == Shown::Kind::Error)
            texts.push_back(item.text);
    return texts;
}

void ScriptedPrompts::showMessage(const std::string& text) {
    shown_.push_back({Shown::Kind::Message, text, {}});
}

void ScriptedPrompts::showError(const std::string& text) {
    shown_.push_back({Shown::Kind::Error, text, {}});
}

SaveChoice ScriptedPrompts::askToSaveChanges(const std::string& text) {
    shown_.push_back({Shown::Kind::SaveQuestion, text, {}});
    // The question is recorded before the throw, so shown() still lists it when the script falls
    // short.
    if (choices_.empty())
        throw std::logic_error("ScriptedPrompts: no scripted answer to \"" + text + "\"");
    const SaveChoice choice = choices_.front();
    choices_.pop_front();
    return choice;
}

std::optional<std::string> ScriptedPrompts::askText(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& initialText) {
    // The prompt and the initial text are joined into one detail, so "Name?" and "abc" are
    // recorded as "Name?|abc".
    shown_.push_back({Shown::Kind::TextPrompt, caption, prompt + "|" + initialText});
    return nextReply();
}

std::optional<std::string> ScriptedPrompts::chooseFileToOpen(const std::string& filter,
                                                             const std::string& startDirectory) {
    shown_.push_back({Shown::Kind::OpenDialog, filter, startDirectory});
    return nextReply();
}

std::optional<std::string> ScriptedPrompts::chooseFileToSave(const std::string& filter,
                                                             const std::string& startDirectory) {
    shown_.push_back({Shown::Kind::SaveDialog, filter, startDirectory});
    return nextReply();
}

std::optional<std::string> ScriptedPrompts::nextReply() {
    // A prompt the script did not foresee is a fault in the test, not a Cancel.
    if (replies_.empty())
        throw std::logic_error("ScriptedPrompts: no scripted answer left");
    // A stored empty optional is returned as it is, and the caller reads it as Cancel.
    auto reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

} // namespace dm
