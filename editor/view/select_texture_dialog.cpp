/*
 * Runs the Select Texture dialog around a TexturePicker. The constructor lays out child widgets
 * and wires their signals. Each showing reopens the picker from the shared view and pictures and
 * resets the scroll bar, labels and OK. Scrolling or clicking updates the picker and redraws its
 * list into pickerImage_, which paintEvent puts on screen. OK stores the choice through the level
 * edit door as an edit that redraws only the strip, then closes the dialog.
 */
#include "select_texture_dialog.h"

#include "button_face.h"
#include "strip_renderer.h"
#include "ui/surface_image.h"
#include "ui/window_lock.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace dm {
namespace {

constexpr int kClientWidth = 239;
constexpr int kClientHeight = 353;
constexpr int kScrollBarWidth = 17;
constexpr std::array<int, 4> kLabelTops{48, 112, 170, 232};

} // namespace

// Every widget is a child of the dialog, and the dialog is a child of the main window.
TForm10::TForm10(const PickerData& listed, RgbSurface pickerImage, QWidget& mainWindow)
    : QDialog(&mainWindow), data_(listed), pickerImage_(std::move(pickerImage)),
      scrollBar1_(new QScrollBar(Qt::Vertical, this)),
      button1_(new QPushButton(QStringLiteral("OK"), this)),
      button2_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Select Texture"));
    setFixedSize(kClientWidth, kClientHeight);
    // The scroll bar stands right of the list and is as tall as it.
    scrollBar1_->setGeometry(kPickerListPosition.x + kStripWidth, kPickerListPosition.y,
                             kScrollBarWidth, kStripHeight);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setGeometry(16, kLabelTops[i], 56, 16);
    }
    button1_->setGeometry(38, 310, 75, 25);
    button2_->setGeometry(126, 310, 75, 25);
    // OK stays off until a click picks a picture.
    button1_->setEnabled(false);
    connect(scrollBar1_, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
    // The main window takes no input while the dialog is visible.
    lockMainWindowWhileVisible(*this, mainWindow);
}

// FormActivate runs before the base showEvent, so the picker, range and labels are ready before
// the first paint.
void TForm10::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void TForm10::FormActivate() {
    // The picker is reopened at each showing from the view and pictures as they are now.
    picker_.open(data_.view, data_.pictures);
    setWindowTitle(QString::fromStdString(picker_.caption()));
    {
        // Blocking the bar's signals keeps setRange and setValue from calling ScrollBar1Change
        // while the picker is being reset; the block ends at the closing brace.
        const QSignalBlocker quiet(scrollBar1_);
        scrollBar1_->setRange(0, picker_.lastPosition());
        scrollBar1_->setValue(0);
    }
    showLabels();
    // OK goes off again at each showing, until a new click.
    button1_->setEnabled(false);
    drawList();
}

void TForm10::showLabels() {
    const std::array<std::string, 4> texts = picker_.labels();
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(QString::fromStdString(texts[i]));
}

void TForm10::drawList() {
    // Only the list's rectangle is scheduled for repainting.
    picker_.render(data_.pictures, pickerImage_, buttonFace(*this));
    update(kPickerListPosition.x, kPickerListPosition.y, kStripWidth, kStripHeight);
}

void TForm10::paintEvent(QPaintEvent*) {
    // Each paint renders again, so a repaint the system asks for, not only one from drawList,
    // shows the picker's current state in the current button face colour.
    picker_.render(data_.pictures, pickerImage_, buttonFace(*this));
    QPainter painter(this);
    painter.drawImage(kPickerListPosition.x, kPickerListPosition.y, surfaceImage(pickerImage_));
}

void TForm10::ScrollBar1Change() {
    picker_.scrollTo(scrollBar1_->value());
    showLabels();
    drawList();
}

void TForm10::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    FormMouseDown(at.x(), at.y());
}

void TForm10::FormMouseDown(int X, int Y) {
    // A click the picker does not take leaves the list and OK as they are.
    if (!picker_.click({X, Y}))
        return;
    drawList();
    button1_->setEnabled(true);
}

void TForm10::Button1Click() {
    // The Doors mode stores a door choice and any other mode a texture.
    const EditKind kind = data_.view.EditMode == EditingMode::Doors ? EditKind::ChooseDoor
                                                                    : EditKind::ChooseTexture;
    // The edit writes into the level's texture map and asks only for the strip to be redrawn.
    // accept() then emits accepted, which the side panel connects to a repaint of its client area.
    data_.door.edit(
        kind, [this](CurrentLevel& level) { picker_.store(level.textureMap, data_.view); },
        {.merge = std::nullopt, .redraws = {.map = false, .strip = true, .objectBoxes = false}});
    accept();
}

void TForm10::Button2Click() {
    reject();
}

} // namespace dm
