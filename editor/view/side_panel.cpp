/*
 * Builds the side panel's controls on the main window's client area and routes their events. Mode
 * changes go through changeMode, and map and strip clicks go through clickWindow inside a level
 * edit; the results are applied to labels, boxes, the map and the strip. Controls are kept in
 * groups_ by PanelGroup, so showControlsOf sets visibility from isShownIn alone. The object half
 * adds its controls through addObjectControl and hears of clicks and mode changes through
 * objectSide_. One TForm10 is built here and shown again by each press of Change.
 */
#include "side_panel.h"

#include "button_face.h"
#include "ui/error_guard.h"
#include "ui/show_in_front.h"
#include "ui/text_conversion.h"
#include "window_paint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace dm {
namespace {

constexpr int kScrollBarThickness = 17;
constexpr std::array<const char*, 4> kModeNames{"Terrain", "Objects", "Textures", "Doors"};
// Beside the four texture pictures of the strip.
constexpr std::array<int, 4> kSlotLabelTops{168, 232, 290, 352};

// The parent goes last in the constructor arguments, so Qt's parent deletes the widget. The
// geometry is in the parent's pixels.
template <typename Widget, typename... Arguments>
Widget* placed(QWidget& parent, int left, int top, int width, int height,
               Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)..., &parent);
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* label(QWidget& parent, const char* text, int left, int top, int width) {
    return placed<QLabel>(parent, left, top, width, 16, QString::fromLatin1(text));
}

QCheckBox* checkBox(QWidget& parent, const char* text, int left, int top) {
    return placed<QCheckBox>(parent, left, top, 176, 20, QString::fromLatin1(text));
}

// Converts with the local text encoding, the reverse of toLocalText.
QString text(const std::string& value) {
    return fromLocalText(value);
}

} // namespace

SidePanel::SidePanel(const ViewData& data, Prompts& prompts, QWidget& clientArea,
                     QWidget& mainWindow, RgbSurface pickerImage)
    : QObject(&clientArea), data_(data), prompts_(prompts), clientArea_(clientArea) {
    // Items are added in EditingMode's order, so currentIndex casts straight to the mode.
    comboBox1_ = placed<QComboBox>(clientArea_, 8, 8, 120, 24);
    for (const char* mode : kModeNames)
        comboBox1_->addItem(QString::fromLatin1(mode));
    label1_ = label(clientArea_, "X:", 8, 40, 60);
    label2_ = label(clientArea_, "Y:", 72, 40, 60);
    // The ramp label stays empty until the first map click.
    label5_ = label(clientArea_, "", 8, 60, 184);
    createTerrainControls();
    createStripControls();
    // The dialog shares the panel's view and door and owns its own picker image.
    form10_ = new TForm10({data_.pictures, data_.door, data_.view},
                          std::move(pickerImage), mainWindow);
    // Handlers are connected last, so the first addItem, which makes index 0 current, cannot call
    // ComboBox1Change before every control exists.
    showControlsOf(data_.view.EditMode);
    connectHandlers();
}

void SidePanel::createTerrainControls() {
    label3_ = label(clientArea_, "Ramptype:", 8, 90, 64);
    button3_ = placed<QPushButton>(clientArea_, 76, 86, 64, 24,
                                   text(rampDirectionName(data_.view.RampDirection)));
    checkBox2_ = checkBox(clientArea_, "Ramp", 8, 116);
    checkBox8_ = checkBox(clientArea_, "Flags", 8, 144);
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i) {
        // The flag boxes stack 22 pixels apart from 166. They stay off until applyMapClick sees a
        // click on the map.
        flagBoxes_[i] = checkBox(clientArea_, kTileFlagNames[i], 24, 166 + 22 * static_cast<int>(i));
        flagBoxes_[i]->setEnabled(false);
    }
    label14_ = label(clientArea_, "Height:", 8, 262, 48);
    edit8_ = placed<QLineEdit>(clientArea_, 60, 258, 40, 22, QStringLiteral("0"));
    // The height box likewise stays off until a map click lands on a tile.
    edit8_->setEnabled(false);
    checkBox10_ = checkBox(clientArea_, "Height", 8, 286);
    // These seven controls and the flag boxes show and hide together as the Terrain group.
    auto& terrain = groups_[static_cast<std::size_t>(PanelGroup::Terrain)];
    terrain = {button3_, label3_, checkBox2_, checkBox8_, label14_, edit8_, checkBox10_};
    terrain.insert(terrain.end(), flagBoxes_.begin(), flagBoxes_.end());
}

void SidePanel::createStripControls() {
    // The scroll bar stands right of the strip and is as tall as it.
    scrollBar3_ = placed<QScrollBar>(clientArea_, kStripPosition.x + kStripWidth, kStripPosition.y,
                                     kScrollBarThickness, kStripHeight, Qt::Vertical);
    button12_ =
        placed<QPushButton>(clientArea_, kStripPosition.x, 108, 75, 25, QStringLiteral("Change"));
    // Change stays off until a strip click picks a slot.
    button12_->setEnabled(false);
    for (std::size_t i = 0; i < slotLabels_.size(); ++i) {
        slotLabels_[i] = label(clientArea_, "", 40, kSlotLabelTops[i], 36);
        slotLabels_[i]->setAlignment(Qt::AlignRight);
    }
    groups_[static_cast<std::size_t>(PanelGroup::Strip)] = {scrollBar3_, button12_};
    // Slots 0 and 2 are labelled only in Textures. Slots 1 and 3 are labelled in both modes,
    // matching the two entries stripSlotLabels sets for Doors.
    groups_[static_cast<std::size_t>(PanelGroup::TextureLabels)] = {slotLabels_[0], slotLabels_[2]};
    groups_[static_cast<std::size_t>(PanelGroup::BothSlotLabels)] = {slotLabels_[1],
                                                                     slotLabels_[3]};
}

void SidePanel::connectHandlers() {
    connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(button3_, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(edit8_, &QLineEdit::textChanged, this, [this] { Edit8Change(); });
    connect(scrollBar3_, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    connect(button12_, &QPushButton::clicked, this, [this] { Button12Click(); });
    // OK stored a picture: the strip shows it.
    connect(form10_, &QDialog::accepted, &clientArea_, qOverload<>(&QWidget::update));
}

// A control added after construction takes the current mode's visibility at once.
void SidePanel::addObjectControl(QWidget& control) {
    groups_[static_cast<std::size_t>(PanelGroup::Objects)].push_back(&control);
    control.setVisible(isShownIn(PanelGroup::Objects, data_.view.EditMode));
}

TerrainChoices SidePanel::terrainChoices() const {
    // A snapshot of the terrain boxes and height text, which clickWindow applies to the clicked
    // tile.
    TerrainChoices choices{.ramp = checkBox2_->isChecked(),
                           .flags = checkBox8_->isChecked(),
                           .height = checkBox10_->isChecked(),
                           .flagBoxes = {},
                           .heightText = toLocalText(edit8_->text())};
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i)
        choices.flagBoxes[i] = flagBoxes_[i]->isChecked();
    return choices;
}

// A plain mouse press redraws the whole map and passes no merge key.
bool SidePanel::FormMouseDown(int X, int Y) {
    return click({X, Y}, MapRedraw::Whole, std::nullopt, terrainChoices());
}

// The stroke's key is passed as the edit's merge key.
bool SidePanel::strokePress(Point client, const MergeKey& stroke) {
    return click(client, MapRedraw::Whole, stroke, terrainChoices());
}

// The press is made at the tile's window centre, and only the changed tiles are redrawn.
bool SidePanel::clickTile(Point tile, const std::optional<MergeKey>& stroke) {
    return click(tileCentre(tile), MapRedraw::ChangedTiles, stroke, terrainChoices());
}

// The map is first asked to show the tile. The click then carries empty TerrainChoices instead of
// the panel's boxes.
bool SidePanel::selectTile(Point tile) {
    data_.map.showTile(tile);
    return click(tileCentre(tile), MapRedraw::ChangedTiles, std::nullopt, TerrainChoices{});
}

// Reverses cellOfTile and adds the map origin and half a tile. For example, at size 12, no scroll
// and origin (200, 6), tile (0, 63) gives (206, 12).
Point SidePanel::tileCentre(Point tile) const {
    const MapView& view = data_.view;
    const int size = view.TileSize;
    return {view.MapOrigin.x + (tile.x - view.ScrollColumn) * size + size / 2,
            view.MapOrigin.y + (kMapSize - 1 - tile.y - view.ScrollRow) * size + size / 2};
}

bool SidePanel::click(Point at, MapRedraw redraw, const std::optional<MergeKey>& stroke,
                      const TerrainChoices& choices) {
    // Failures inside go to prompts_ instead of leaving the handler.
    return runGuarded(prompts_, [&] {
        // The old selection is kept so that a ChangedTiles redraw also clears its ring.
        const Point previousSelection = data_.view.SelectedTile;
        // The panel draws what the click changed itself, and no object changes.
        const WindowClick click = data_.door.edit(
            EditKind::PaintTerrain,
            [&](CurrentLevel& level) {
                // All redraws are off in the edit because the panel redraws what the click
                // changed.
                return clickWindow(at, level.hasLevel(), level.levelBlock, data_.view, choices);
            },
            {.merge = stroke, .redraws = {.map = false, .strip = false, .objectBoxes = false}});
        // A strip click picked a slot, so Change can now open the dialog.
        if (click.kind == ClickKind::Strip) {
            redrawStrip();
            button12_->setEnabled(true);
        } else if (click.kind == ClickKind::Map) {
            applyMapClick(click, redraw, previousSelection);
        }
        // Ignored clicks are not passed on; map clicks reach the object side only after the map
        // was redrawn.
        if (objectSide_ && click.kind != ClickKind::Ignored)
            objectSide_->windowClicked(click);
    });
}

void SidePanel::applyMapClick(const WindowClick& click, MapRedraw redraw,
                              Point previousSelection) {
    label1_->setText(text(click.xLabel));
    label2_->setText(text(click.yLabel));
    label5_->setText(text(click.rampLabel));
    if (click.heightText)
        edit8_->setText(text(*click.heightText));
    // Besides a whole redraw, only the old and new selection squares change.
    if (redraw == MapRedraw::Whole)
        redrawMap();
    else
        data_.map.redrawTiles({previousSelection, click.tile});
    // The flag boxes and the height box are on only while the clicked tile lies on the map.
    for (QCheckBox* box : flagBoxes_)
        box->setEnabled(click.onMap);
    edit8_->setEnabled(click.onMap);
    // The boxes keep their checks unless the click reports new ones.
    if (click.flagBoxes)
        for (std::size_t i = 0; i < flagBoxes_.size(); ++i)
            flagBoxes_[i]->setChecked((*click.flagBoxes)[i]);
}

void SidePanel::ComboBox1Change() {
    const auto mode = static_cast<EditingMode>(comboBox1_->currentIndex());
    const ModeChange change = changeMode(data_.view, mode);
    showControlsOf(mode);
    if (change.disableChangeButton)
        button12_->setEnabled(false);
    if (change.stripLast) {
        // The blocker stops ScrollBar3Change from running. The value was already clamped by
        // changeMode.
        const QSignalBlocker quiet(scrollBar3_);
        scrollBar3_->setRange(0, *change.stripLast);
        scrollBar3_->setValue(data_.view.StripScroll);
    }
    // The strip is cleared to the button face colour before it is drawn again.
    if (change.clearStrip)
        clearStrip(data_.stripImage, buttonFace(clientArea_));
    // Only the labels the change sets take new text.
    showSlotLabels(change.slotLabels);
    redrawStrip();
    if (objectSide_)
        objectSide_->modeChanged(change);
}

void SidePanel::Button3Click() {
    // The button text follows the new direction.
    data_.view.RampDirection = nextRampDirection(data_.view.RampDirection);
    button3_->setText(text(rampDirectionName(data_.view.RampDirection)));
}

void SidePanel::Edit8Change() {
    runGuarded(prompts_, [&] {
        // A corrected setText raises textChanged again, so the handler runs once more with the
        // corrected text.
        if (const auto corrected = correctedHeightText(toLocalText(edit8_->text())))
            edit8_->setText(text(*corrected));
    });
}

void SidePanel::ScrollBar3Change() {
    // The position is stored even in modes without a strip; changeMode clamps it on the next
    // switch.
    data_.view.StripScroll = scrollBar3_->value();
    if (!modeShowsStrip(data_.view.EditMode))
        return;
    showSlotLabels(stripSlotLabels(data_.view.EditMode, data_.view.StripScroll));
    redrawStrip();
}

void SidePanel::Button12Click() {
    // The dialog's picker forgets its choice before each showing.
    form10_->forgetChoice();
    showInFront(*form10_);
}

void SidePanel::showControlsOf(EditingMode mode) {
    // Every control of every group is shown or hidden from the table.
    for (int g = 0; g < kPanelGroupCount; ++g)
        for (QWidget* control : groups_[static_cast<std::size_t>(g)])
            control->setVisible(isShownIn(static_cast<PanelGroup>(g), mode));
}

void SidePanel::showSlotLabels(const SlotLabels& labels) {
    // An entry holding nothing leaves that label's text as it was.
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i])
            slotLabels_[i]->setText(text(*labels[i]));
}

void SidePanel::redrawMap() {
    data_.map.redraw();
}

void SidePanel::redrawStrip() {
    // Built each time from the level's current texture map and the loaded pictures.
    const StripPictures strip{data_.level.textureMap, data_.pictures.palette,
                              data_.pictures.textures, data_.pictures.doors};
    renderStripOfMode(strip, data_.view, data_.stripImage);
    // Only the strip's rectangle is repainted.
    clientArea_.update(kStripPosition.x, kStripPosition.y, kStripWidth, kStripHeight);
}

} // namespace dm
