#pragma once
// Prompts through real dialogs: message boxes, the "Error" box with its warning icon, the
// Save/Discard/Cancel question, a one-line text prompt and the file dialogs, each owned by `parent`
// (which may be null).

#include "common/prompts.h"

class QWidget;

namespace dm {

class QtPrompts : public Prompts {
  public:
    explicit QtPrompts(QWidget* parent) : parent_(parent) {}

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
    QWidget* parent_;
};

} // namespace dm
