#pragma once
// The Misc. Objects dialog: edits skulls, bones, keys, locks, spells, books, scrolls,
// gravestones, writings and special texture-map objects, and turns an object of another kind into
// one of them. Created once, hidden; the main window takes no input while it is open. The kind
// list keeps its line between openings on objects that no kind recognises.

#include "common/prompts.h"
#include "level/level_block.h"
#include "misc_kinds.h"
#include "resources/name_lists.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dm {

class TForm12 : public QDialog {
  public:
    TForm12(const NameLists& names, Prompts& prompts, QWidget& mainWindow);

    // The "Misc. Objects (Lock/Key/Book etc.)" command: shows the dialog on record `index` of
    // `level`, the object selected in the tile object tree, which OK then edits. An index beyond
    // the records shows nothing.
    void openOn(LevelBlock& level, ObjectIndex index);

    void FormActivate();
    void ComboBox1Change();
    void Button1Click(); // OK
    void Button2Click(); // Cancel

    QComboBox& ComboBox1() { return *comboBox1_; }
    QComboBox& ComboBox2() { return *comboBox2_; }
    QLabel& Label(int number) { return *at(labels_, number); }
    QLineEdit& Edit(int number) { return *at(edits_, number); }
    QCheckBox& CheckBox(int number) { return *at(checkBoxes_, number); }
    QRadioButton& RadioButton(int number) { return *at(radioButtons_, number); }
    QPushButton& Button1() { return *button1_; }
    QPushButton& Button2() { return *button2_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    template <typename Control>
    static Control* at(const std::array<Control*, kMiscRowCount>& controls, int number) {
        return controls.at(static_cast<std::size_t>(number - 1));
    }
    void hideFields();
    void showFields();
    std::optional<int> chosenKind() const;

    const NameLists& names_;
    Prompts& prompts_;
    LevelBlock* level_ = nullptr;
    ObjectIndex index_ = 0;
    std::uint32_t openingId_ = 0;

    QComboBox* comboBox1_;
    QComboBox* comboBox2_;
    std::array<QLabel*, kMiscRowCount> labels_{};
    std::array<QLineEdit*, kMiscRowCount> edits_{};
    std::array<QCheckBox*, kMiscRowCount> checkBoxes_{};
    std::array<QRadioButton*, kMiscRowCount> radioButtons_{};
    QPushButton* button1_;
    QPushButton* button2_;
};

} // namespace dm
