/*
 * The dialog lists pictures through TexturePicker, which holds the scroll position and the choice.
 * It renders into pickerImage_, which the dialog paints where pictureList_ sits. The scroll bar
 * moves the picker, then refreshes the labels and the image. A click in the list asks the picker
 * to choose and enables OK. OK stores the choice through the LevelEditDoor and then accepts. Each
 * showing calls FormActivate, which reopens the picker from the view, resets the scroll to 0 and
 * disables OK.
 */
#include "select_texture_dialog.h"

#include "view/button_face.h"
#include "view/strip_renderer.h"
#include "ui/dialog_layout.h"
#include "ui/surface_image.h"
#include "ui/window_lock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace dm {
namespace {

// A quarter of the list's height, so the four label rows match the list's four quarters.
constexpr int kLabelRowHeight = kStripHeight / 4; // one label beside each texture
constexpr int kWidestNumber = 5;                  // digits of a 16-bit picture number

// The labels' column: Label1 … Label4 each centred beside its quarter of the picture list.
QVBoxLayout* labelColumn(const std::array<QLabel*, 4>& labels) {
    auto* column = new QVBoxLayout;
    // No spacing, so each fixed-height label lines up with its quarter.
    column->setSpacing(0);
    for (QLabel* label : labels) {
        label->setFixedHeight(kLabelRowHeight);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        column->addWidget(label);
    }
    return column;
}

} // namespace

TForm10::TForm10(const PickerData& listed, RgbSurface pickerImage, QWidget& mainWindow)
    : QDialog(&mainWindow), data_(listed), pickerImage_(std::move(pickerImage)),
      pictureList_(named(new QWidget(this), "PickerImage")),
      scrollBar1_(named(new QScrollBar(Qt::Vertical, this), "ScrollBar1")) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Select Texture"));
    // The list is painted and clicked through the dialog (FormPaint, FormMouseDown); its widget
    // only holds its place.
    pictureList_->setFixedSize(kStripWidth, kStripHeight);
    // Presses on the list fall through to the dialog's mousePressEvent.
    pictureList_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bar is as tall as the list beside it.
    scrollBar1_->setFixedHeight(kStripHeight);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    auto* listWithBar = new QHBoxLayout;
    listWithBar->setSpacing(0);
    listWithBar->addWidget(pictureList_);
    listWithBar->addWidget(scrollBar1_);
    auto* listRow = new QHBoxLayout;
    listRow->addLayout(labelColumn(labels_));
    listRow->addLayout(listWithBar);
    QDialogButtonBox* buttons =
        dialogButtons(*this, {{"OK", "Button1", QDialogButtonBox::AcceptRole},
                              {"Cancel", "Button2", QDialogButtonBox::RejectRole}});
    buttons->setCenterButtons(true);
    button1_ = buttons->findChild<QPushButton*>(QStringLiteral("Button1"));
    // OK stays disabled until a picture is chosen.
    button1_->setEnabled(false);
    layOutAboveButtons(*this, listRow, buttons);

    connect(scrollBar1_, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Button1Click(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { Button2Click(); });
    lockMainWindowWhileVisible(*this, mainWindow);
}

void TForm10::showEvent(QShowEvent* event) {
    // Runs before the base show, so the list, labels and range are ready for the first paint.
    FormActivate();
    QDialog::showEvent(event);
}

void TForm10::FormActivate() {
    picker_.open(data_.view, data_.pictures);
    setWindowTitle(QString::fromStdString(picker_.caption()));
    {
        // Blocked so resetting the range and value does not call ScrollBar1Change. drawList
        // follows once, below.
        const QSignalBlocker quiet(scrollBar1_);
        scrollBar1_->setRange(0, picker_.lastPosition());
        scrollBar1_->setValue(0);
    }
    fitLabelsToNumbers();
    showLabels();
    button1_->setEnabled(false);
    drawList();
}

// Room for every number at the font of this showing, so scrolling never resizes the dialog.
void TForm10::fitLabelsToNumbers() {
    for (QLabel* label : labels_)
        label->setMinimumWidth(
            label->fontMetrics().horizontalAdvance(QString(kWidestNumber, u'0')));
}

void TForm10::showLabels() {
    const std::array<std::string, 4> texts = picker_.labels();
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(QString::fromStdString(texts[i]));
}

void TForm10::drawList() {
    picker_.render(data_.pictures, pickerImage_, buttonFace(*this));
    // Only the list's rectangle is repainted.
    update(pictureList_->geometry());
}

void TForm10::paintEvent(QPaintEvent*) {
    // Rendered again on every paint, so a repaint the dialog did not ask for still shows the
    // current list.
    picker_.render(data_.pictures, pickerImage_, buttonFace(*this));
    QPainter painter(this);
    painter.drawImage(pictureList_->pos(), surfaceImage(pickerImage_));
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
    // Converted to list coordinates. When picker_.click returns false, nothing is redrawn and OK
    // keeps its state.
    const QPoint inList = QPoint(X, Y) - pictureList_->pos();
    if (!picker_.click({inList.x(), inList.y()}))
        return;
    drawList();
    button1_->setEnabled(true);
}

void TForm10::Button1Click() {
    // The Doors mode records ChooseDoor, and any other mode ChooseTexture.
    const EditKind kind = data_.view.EditMode == EditingMode::Doors ? EditKind::ChooseDoor
                                                                    : EditKind::ChooseTexture;
    // The picker writes into the level's texture map inside the edit, with no merge key, and only
    // the strip is asked to redraw.
    data_.door.edit(
        kind, [this](CurrentLevel& level) { picker_.store(level.textureMap, data_.view); },
        {.merge = std::nullopt, .redraws = {.map = false, .strip = true, .objectBoxes = false}});
    accept();
}

void TForm10::Button2Click() {
    // Closes without storing anything.
    reject();
}

} // namespace dm
