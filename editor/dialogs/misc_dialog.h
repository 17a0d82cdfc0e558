#pragma once
// The Misc. Objects dialog: edits skulls, bones, keys, locks, spells, books, scrolls,
// gravestones, writings and special texture-map objects, and turns an object of another kind into
// one of them. The kind list keeps its line between openings on objects that no kind recognises.
// OK stores only when every number is a whole number.

#include "misc_kinds.h"
#include "object_record_dialog.h"
#include "resources/name_lists.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dm {

class TForm12 : public ObjectRecordDialog {
  public:
    TForm12(const NameLists& names, Prompts& prompts, QWidget& mainWindow);

    void FormActivate() override;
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

  private:
    template <typename Control>
    static Control* at(const std::array<Control*, kMiscRowCount>& controls, int number) {
        return controls.at(static_cast<std::size_t>(number - 1));
    }
    void hideFields();
    void showFields();

    const NameLists& names_;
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
