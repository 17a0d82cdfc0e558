#pragma once
// The Select Texture / Select Door dialog: every picture of the texture or door file in a list
// with its scroll bar; a click chooses a picture and "OK" stores it into the slot picked in the
// strip. The main window takes no input while it is open.

#include "history/level_edit_door.h"
#include "texture_picker.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollBar;

namespace dm {

// What the dialog lists, and the door through which OK stores the choice.
struct PickerData {
    PickerPictures pictures;
    LevelEditDoor& door;
    const MapView& view;
};

class TForm10 : public QDialog {
  public:
    // `pickerImage` is the dialog's own image of at least 64 × 256 pixels, showing its start
    // picture until the list is drawn.
    TForm10(const PickerData& listed, RgbSurface pickerImage, QWidget& mainWindow);

    void FormActivate();
    void ScrollBar1Change();
    void FormMouseDown(int X, int Y);
    void Button1Click(); // OK
    void Button2Click(); // Cancel

    // Before each showing from the main window's "Change".
    void forgetChoice() { picker_.forgetChoice(); }

    const TexturePicker& picker() const { return picker_; }
    const RgbSurface& PickerImage() const { return pickerImage_; }
    QScrollBar& ScrollBar1() { return *scrollBar1_; }
    QLabel& Label(int number) { return *labels_.at(static_cast<std::size_t>(number - 1)); }
    QPushButton& Button1() { return *button1_; }
    QPushButton& Button2() { return *button2_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void showLabels();
    // Into the picker image, which the next paint shows.
    void drawList();

    PickerData data_;
    TexturePicker picker_;
    RgbSurface pickerImage_;
    QScrollBar* scrollBar1_;
    std::array<QLabel*, 4> labels_{};
    QPushButton* button1_;
    QPushButton* button2_;
};

} // namespace dm
