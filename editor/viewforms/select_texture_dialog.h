#pragma once
// The Select Texture / Select Door dialog: every picture of the texture or door file in a list
// with its scroll bar; a click chooses a picture and "OK" stores it into the slot picked in the
// strip. The main window takes no input while it is open.

#include "history/level_edit_door.h"
#include "view/texture_picker.h"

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
    void FormMouseDown(int X, int Y); // a dialog position: a click in the list chooses
    void Button1Click();              // OK
    void Button2Click();              // Cancel

    // Before each showing from the main window's "Change".
    void forgetChoice() { picker_.forgetChoice(); }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void fitLabelsToNumbers();
    void showLabels();
    // Into the picker image, which the next paint shows.
    void drawList();

    PickerData data_;
    TexturePicker picker_;
    RgbSurface pickerImage_;
    QWidget* pictureList_; // where the picker image shows
    QScrollBar* scrollBar1_;
    std::array<QLabel*, 4> labels_{};
    QPushButton* button1_ = nullptr;
};

} // namespace dm
