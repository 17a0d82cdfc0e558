/*
 * SidePanel builds the side column: mode box, position and ramp labels, terrain controls, object
 * rows, the strip with its slot labels, and a footer. Controls are kept in PanelGroup lists and
 * shown or hidden per editing mode. Map and strip presses all end in click(), which runs
 * clickWindow inside a PaintTerrain edit under runGuarded. Then strip clicks redraw the strip, and
 * map clicks update labels, boxes and the map. The panel reads and writes the shared ViewData: the
 * view, the strip image, the map area, the level and the edit door.
 */
#include "side_panel.h"

#include "strip_area.h"
#include "ui/dialog_layout.h"
#include "ui/number_box.h"
#include "ui/show_in_front.h"
#include "ui/text_conversion.h"
#include "uicore/error_guard.h"
#include "view/button_face.h"
#include "view/window_paint.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace dm {
namespace {

// Kept in EditingMode order, because the box index is cast to and from EditingMode.
constexpr std::array<const char*, 4> kModeNames{"Terrain", "Objects", "Textures", "Doors"};

QString text(const std::string& value) {
    return fromLocalText(value);
}

} // namespace

SidePanel::SidePanel(const ViewData& data, Prompts& prompts, QWidget& clientArea,
                     QWidget& mainWindow, RgbSurface pickerImage)
    : QObject(&clientArea), data_(data), prompts_(prompts), column_(new QWidget(&clientArea)) {
    column_->setObjectName(QStringLiteral("SidePanel"));
    auto* rows = new QVBoxLayout(column_);
    rows->setContentsMargins(8, 8, 8, 4);
    rows->setSpacing(4);
    comboBox1_ = namedChild<QComboBox>(*column_, "ComboBox1");
    for (const char* mode : kModeNames)
        comboBox1_->addItem(QString::fromLatin1(mode));
    rows->addWidget(comboBox1_);
    auto* position = new QHBoxLayout;
    label1_ = namedChild<QLabel>(*column_, "Label1", "X:");
    label2_ = namedChild<QLabel>(*column_, "Label2", "Y:");
    position->addWidget(label1_, 1);
    position->addWidget(label2_, 1);
    rows->addLayout(position);
    label5_ = namedChild<QLabel>(*column_, "Label5");
    rows->addWidget(label5_);
    rows->addLayout(createTerrainControls());
    objectRows_ = new QVBoxLayout;
    rows->addLayout(objectRows_);
    rows->addLayout(createStripControls());
    rows->addStretch(1);
    footer_ = new QHBoxLayout;
    rows->addLayout(footer_);
    // The dialog shares the panel's pictures, door and view.
    form10_ =
        new TForm10({data_.pictures, data_.door, data_.view}, std::move(pickerImage), mainWindow);
    // The controls match the starting mode before any handler is connected.
    showControlsOf(data_.view.EditMode);
    connectHandlers();
}

QLayout* SidePanel::createTerrainControls() {
    auto* grid = new QGridLayout;
    label3_ = namedChild<QLabel>(*column_, "Label3", "Ramptype:");
    button3_ = namedChild<QPushButton>(*column_, "Button3",
                                       text(rampDirectionName(data_.view.RampDirection)));
    grid->addWidget(label3_, 0, 0);
    grid->addWidget(button3_, 0, 1, Qt::AlignLeft);
    checkBox2_ = namedChild<QCheckBox>(*column_, "CheckBox2", "Ramp");
    checkBox8_ = namedChild<QCheckBox>(*column_, "CheckBox8", "Flags");
    grid->addWidget(checkBox2_, 1, 0, 1, 2);
    grid->addWidget(checkBox8_, 2, 0, 1, 2);
    // The flag boxes stand indented under "Flags".
    auto* flags = new QVBoxLayout;
    flags->setContentsMargins(16, 0, 0, 0);
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i) {
        flagBoxes_[i] = new QCheckBox(QString::fromLatin1(kTileFlagNames[i]), column_);
        // The flag boxes are named CheckBox4 onward.
        flagBoxes_[i]->setObjectName(QStringLiteral("CheckBox%1").arg(4 + i));
        // The flag boxes and the height box stay disabled until a map click lands on the map.
        flagBoxes_[i]->setEnabled(false);
        flags->addWidget(flagBoxes_[i]);
    }
    grid->addLayout(flags, 3, 0, 1, 2);
    label14_ = namedChild<QLabel>(*column_, "Label14", "Height:");
    edit8_ = namedChild<NumberBox>(*column_, "Edit8", 5);
    edit8_->setText(QStringLiteral("0"));
    edit8_->setEnabled(false);
    grid->addWidget(label14_, 4, 0);
    grid->addWidget(edit8_, 4, 1, Qt::AlignLeft);
    checkBox10_ = namedChild<QCheckBox>(*column_, "CheckBox10", "Height");
    grid->addWidget(checkBox10_, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto& terrain = groups_[static_cast<std::size_t>(PanelGroup::Terrain)];
    terrain = {button3_, label3_, checkBox2_, checkBox8_, label14_, edit8_, checkBox10_};
    terrain.insert(terrain.end(), flagBoxes_.begin(), flagBoxes_.end());
    return grid;
}

// "Change" above the strip; the strip with its scroll bar right of it and the slot numbers left
// of it, each beside the middle of its picture's place.
QLayout* SidePanel::createStripControls() {
    auto* rows = new QVBoxLayout;
    button12_ = namedChild<QPushButton>(*column_, "Button12", "Change");
    // Enabled by a strip click, and disabled again when changeMode asks.
    button12_->setEnabled(false);
    rows->addWidget(button12_, 0, Qt::AlignLeft);
    // One row that the other modes hide whole: the slot rows keep their height only while shown.
    auto* stripRow = new QWidget(column_);
    auto* slots = new QGridLayout;
    slots->setContentsMargins(0, 0, 0, 0);
    slots->setVerticalSpacing(0);
    for (std::size_t i = 0; i < slotLabels_.size(); ++i) {
        slotLabels_[i] = new QLabel(stripRow);
        slotLabels_[i]->setObjectName(QStringLiteral("Label%1").arg(10 + i));
        slotLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        slots->addWidget(slotLabels_[i], static_cast<int>(i), 0);
        // Each slot label row is at least one picture place high, so a label sits beside its
        // picture.
        slots->setRowMinimumHeight(static_cast<int>(i), kTexturePlaceHeight);
    }
    // The strip area draws through renderStripOfMode and passes presses, in client positions, to
    // FormMouseDown.
    strip_ = new StripArea(
        data_.stripImage,
        {[this] { return renderStripOfMode(stripPictures(), data_.view, data_.stripImage); },
         [this](Point client) { FormMouseDown(client.x, client.y); }},
        stripRow);
    scrollBar3_ = namedChild<QScrollBar>(*stripRow, "ScrollBar3", Qt::Vertical);
    scrollBar3_->setFixedHeight(kStripHeight);
    auto* strip = new QHBoxLayout(stripRow);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    strip->addLayout(slots, 1);
    strip->addSpacing(4);
    strip->addWidget(strip_, 0, Qt::AlignTop);
    strip->addWidget(scrollBar3_, 0, Qt::AlignTop);
    rows->addWidget(stripRow);
    groups_[static_cast<std::size_t>(PanelGroup::Strip)] = {stripRow, scrollBar3_, button12_,
                                                            strip_};
    // The slot labels are split into two groups, which isShownIn shows per mode.
    groups_[static_cast<std::size_t>(PanelGroup::TextureLabels)] = {slotLabels_[0], slotLabels_[2]};
    groups_[static_cast<std::size_t>(PanelGroup::BothSlotLabels)] = {slotLabels_[1],
                                                                     slotLabels_[3]};
    return rows;
}

void SidePanel::connectHandlers() {
    connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(button3_, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(edit8_, &QLineEdit::textChanged, this, [this] { Edit8Change(); });
    connect(scrollBar3_, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    connect(button12_, &QPushButton::clicked, this, [this] { Button12Click(); });
    // OK stored a picture: the strip shows it.
    connect(form10_, &QDialog::accepted, strip_, qOverload<>(&QWidget::update));
}

void SidePanel::addFooterControl(QWidget& control) {
    // Reparented into the column before it joins the footer row.
    control.setParent(column_);
    footer_->addWidget(&control);
}

StripPictures SidePanel::stripPictures() const {
    return {data_.level.textureMap, data_.pictures.palette, data_.pictures.textures,
            data_.pictures.doors};
}

void SidePanel::addObjectControl(QWidget& control) {
    groups_[static_cast<std::size_t>(PanelGroup::Objects)].push_back(&control);
    // Shown now for the current mode. showControlsOf handles it on later mode changes.
    control.setVisible(isShownIn(PanelGroup::Objects, data_.view.EditMode));
}

TerrainChoices SidePanel::terrainChoices() const {
    // The boxes are read as they stand at the moment of the click.
    TerrainChoices choices{.ramp = checkBox2_->isChecked(),
                           .flags = checkBox8_->isChecked(),
                           .height = checkBox10_->isChecked(),
                           .flagBoxes = {},
                           .heightText = toLocalText(edit8_->text())};
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i)
        choices.flagBoxes[i] = flagBoxes_[i]->isChecked();
    return choices;
}

bool SidePanel::FormMouseDown(int X, int Y) {
    // A plain click: the whole map is redrawn and no merge key is used.
    return click({X, Y}, MapRedraw::Whole, std::nullopt, terrainChoices());
}

void SidePanel::backgroundPress(Point client) {
    // Strip positions are left to the strip area, whose own callback already calls FormMouseDown.
    if (!isStripClick(client, data_.view.EditMode))
        FormMouseDown(client.x, client.y);
}

bool SidePanel::strokePress(Point client, const MergeKey& stroke) {
    // Passing the stroke's key as the merge key lets the edits of one drag be merged.
    return click(client, MapRedraw::Whole, stroke, terrainChoices());
}

bool SidePanel::clickTile(Point tile, const std::optional<MergeKey>& stroke) {
    // The tile's centre pixel maps back to the same tile in clickWindow. Only the changed squares
    // are redrawn.
    return click(tileCentre(tile), MapRedraw::ChangedTiles, stroke, terrainChoices());
}

bool SidePanel::selectTile(Point tile) {
    // Scrolling first puts the tile on the picture. Default choices leave every box false, so
    // nothing is edited and the flags are read back.
    data_.map.showTile(tile);
    return click(tileCentre(tile), MapRedraw::ChangedTiles, std::nullopt, TerrainChoices{});
}

Point SidePanel::tileCentre(Point tile) const {
    const MapView& view = data_.view;
    const int size = view.TileSize;
    // Rows are flipped. Tile (3,60) with origin (10,20), no scroll and size 8 gives x = 10 + 24 +
    // 4 = 38 and y = 20 + (63 - 60) * 8 + 4 = 48.
    return {view.MapOrigin.x + (tile.x - view.ScrollColumn) * size + size / 2,
            view.MapOrigin.y + (kMapSize - 1 - tile.y - view.ScrollRow) * size + size / 2};
}

bool SidePanel::click(Point at, MapRedraw redraw, const std::optional<MergeKey>& stroke,
                      const TerrainChoices& choices) {
    return runGuarded(prompts_, [&] {
        // Saved before clickWindow overwrites SelectedTile, so the old selection's square is
        // redrawn too.
        const Point previousSelection = data_.view.SelectedTile;
        // The panel draws what the click changed itself, and no object changes.
        const WindowClick click = data_.door.edit(
            EditKind::PaintTerrain,
            [&](CurrentLevel& level) {
                // A refused height text throws here before any change, and runGuarded handles it.
                return clickWindow(at, level.hasLevel(), level.levelBlock, data_.view, choices);
            },
            {.merge = stroke, .redraws = {.map = false, .strip = false, .objectBoxes = false}});
        if (click.kind == ClickKind::Strip) {
            redrawStrip();
            // A strip slot was picked, so "Change" can open the dialog.
            button12_->setEnabled(true);
        } else if (click.kind == ClickKind::Map) {
            applyMapClick(click, redraw, previousSelection);
        }
        // The object side hears about strip and map clicks, not ignored ones.
        if (objectSide_ && click.kind != ClickKind::Ignored)
            objectSide_->windowClicked(click);
    });
}

void SidePanel::applyMapClick(const WindowClick& click, MapRedraw redraw, Point previousSelection) {
    label1_->setText(text(click.xLabel));
    label2_->setText(text(click.yLabel));
    label5_->setText(text(click.rampLabel));
    // An empty height text leaves the box as typed.
    if (click.heightText)
        edit8_->setText(text(*click.heightText));
    if (redraw == MapRedraw::Whole)
        redrawMap();
    else
        data_.map.redrawTiles({previousSelection, click.tile});
    for (QCheckBox* box : flagBoxes_)
        box->setEnabled(click.onMap);
    edit8_->setEnabled(click.onMap);
    if (click.flagBoxes)
        for (std::size_t i = 0; i < flagBoxes_.size(); ++i)
            flagBoxes_[i]->setChecked((*click.flagBoxes)[i]);
}

void SidePanel::showMode(EditingMode mode) {
    // setCurrentIndex signals only when the index changes, and that runs ComboBox1Change.
    comboBox1_->setCurrentIndex(static_cast<int>(mode));
}

void SidePanel::ComboBox1Change() {
    const auto mode = static_cast<EditingMode>(comboBox1_->currentIndex());
    // changeMode updates the view first. The steps below follow what it returns.
    const ModeChange change = changeMode(data_.view, mode);
    showControlsOf(mode);
    if (change.disableChangeButton)
        button12_->setEnabled(false);
    if (change.stripLast) {
        // Blocked so the new range and value do not run ScrollBar3Change. The value comes from the
        // view's StripScroll.
        const QSignalBlocker quiet(scrollBar3_);
        scrollBar3_->setRange(0, *change.stripLast);
        scrollBar3_->setValue(data_.view.StripScroll);
    }
    if (change.clearStrip)
        clearStrip(data_.stripImage, buttonFace(*column_));
    showSlotLabels(change.slotLabels);
    redrawStrip();
    if (objectSide_)
        objectSide_->modeChanged(change);
}

void SidePanel::Button3Click() {
    data_.view.RampDirection = nextRampDirection(data_.view.RampDirection);
    // The button's caption names the current direction.
    button3_->setText(text(rampDirectionName(data_.view.RampDirection)));
}

void SidePanel::Edit8Change() {
    runGuarded(prompts_, [&] {
        // Setting the corrected text fires textChanged again, so this runs once more on the
        // corrected text.
        if (const auto corrected = correctedHeightText(toLocalText(edit8_->text())))
            edit8_->setText(text(*corrected));
    });
}

void SidePanel::ScrollBar3Change() {
    // StripScroll is stored in every mode. Labels and strip are refreshed only while the strip
    // shows.
    data_.view.StripScroll = scrollBar3_->value();
    if (!modeShowsStrip(data_.view.EditMode))
        return;
    showSlotLabels(stripSlotLabels(data_.view.EditMode, data_.view.StripScroll));
    redrawStrip();
}

void SidePanel::Button12Click() {
    // The previous choice is dropped before each showing.
    form10_->forgetChoice();
    showInFront(*form10_);
}

void SidePanel::showControlsOf(EditingMode mode) {
    for (int g = 0; g < kPanelGroupCount; ++g)
        for (QWidget* control : groups_[static_cast<std::size_t>(g)])
            control->setVisible(isShownIn(static_cast<PanelGroup>(g), mode));
}

void SidePanel::showSlotLabels(const SlotLabels& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i])
            slotLabels_[i]->setText(text(*labels[i]));
}

void SidePanel::redrawMap() {
    data_.map.redraw();
}

void SidePanel::redrawStrip() {
    // The return value, whether the strip shows, is not needed here.
    renderStripOfMode(stripPictures(), data_.view, data_.stripImage);
    strip_->update();
}

} // namespace dm
