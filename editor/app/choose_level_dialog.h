#pragma once
// The modal Choose Level dialog: one line per level of the archive, the world and level of the
// selected line, OK and Cancel.

#include "level/level_chooser.h"
#include "ui/on_demand.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace dm {

class TForm2 : public QDialog, public LevelChooser {
  public:
    explicit TForm2(QWidget* parent);

    Choice chooseLevel(const std::vector<std::string>& lines, int preselectedLine) override;

    void ListBox1Click();
    void Button1Click(); // OK
    void Button2Click(); // Cancel

  private:
    int selectedLine() const;
    void fitToFont(int lineCount);

    QListWidget* listBox1_;
    QLabel* label1_;
    Outcome outcome_ = Outcome::Closed;
};

// The window's level chooser: the dialog, made when a workflow first asks for a level (a start
// with a level number never does).
class ChooseLevelOnFirstUse : public LevelChooser {
  public:
    explicit ChooseLevelOnFirstUse(QWidget* parent)
        : dialog_([parent] { return new TForm2(parent); }) {}

    Choice chooseLevel(const std::vector<std::string>& lines, int preselectedLine) override {
        return dialog_->chooseLevel(lines, preselectedLine);
    }

  private:
    OnDemand<TForm2> dialog_;
};

} // namespace dm
