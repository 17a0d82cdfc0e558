#pragma once
// The main window's side panel: the mode box with the controls of each mode, the selected tile's
// labels, the terrain check boxes and height box, the picture strip with its scroll bar, slot
// labels and "Change" with the Select Texture dialog, laid out in one column that the main window
// places left of the map and that grows with its font. Clicks are measured in the window positions
// of the map's and the strip's clicks; the handlers call the view's logic and apply what it
// decides. The map itself, with its scroll bars, is the MapArea beside the panel.

#include "common/prompts.h"
#include "history/level_edit_door.h"
#include "level/current_level.h"
#include "map_area.h"
#include "select_texture_dialog.h"
#include "view/map_view.h"
#include "view/object_side.h"
#include "view/panel_modes.h"
#include "view/strip_renderer.h"

#include <QObject>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QVBoxLayout;
class QWidget;

namespace dm {

class StripArea;

// What the panel shows, edits through the door, draws into and draws from; all of it lives as long
// as the main window.
struct ViewData {
    const CurrentLevel& level;
    LevelEditDoor& door;
    MapView& view;
    MapArea& map;
    RgbSurface& stripImage;
    PickerPictures pictures;
};

class SidePanel : public QObject {
  public:
    // The column is a child of `clientArea`; the Select Texture dialog keeps `mainWindow` from
    // input while it is open and starts with `pickerImage`.
    SidePanel(const ViewData& data, Prompts& prompts, QWidget& clientArea, QWidget& mainWindow,
              RgbSurface pickerImage);

    // The object half of the panel, once it exists; its controls show in the Objects mode.
    void setObjectSide(ObjectSide& objectSide) { objectSide_ = &objectSide; }
    void addObjectControl(QWidget& control);
    // The column of controls, and its rows of the Objects mode, which the object half fills.
    QWidget& column() { return *column_; }
    QVBoxLayout& objectRows() { return *objectRows_; }
    // A control at the foot of the column, shown in every mode.
    void addFooterControl(QWidget& control);

    // A click at a client area position, any button; false when a refused height text stopped it.
    // A click that edits the terrain is one undo step.
    bool FormMouseDown(int X, int Y);
    // A press on no control of the window, at a client area position: a click there, except that
    // slots are picked only on the strip itself.
    void backgroundPress(Point client);
    // The press that starts a drag stroke: a click whose edit is the first part of the stroke's
    // one undo step, which every edit with the same `stroke` key joins.
    bool strokePress(Point client, const MergeKey& stroke);
    // A map click on `tile`, with only the tiles whose look changed drawn again: a step of a drag
    // stroke (joining its undo step), or a jump to a tile. False when a refused height text
    // stopped it.
    bool clickTile(Point tile, const std::optional<MergeKey>& stroke = std::nullopt);
    // Chooses `mode` in the mode box, as the user would.
    void showMode(EditingMode mode);
    // A map click on `tile` (scrolled into view) that selects it and edits nothing, whatever the
    // terrain boxes ask: a pick in the 3D view.
    bool selectTile(Point tile);
    void ComboBox1Change();
    void Button3Click();
    void Edit8Change();
    void ScrollBar3Change();
    void Button12Click();

    TForm10& Form10() { return *form10_; }

  private:
    QLayout* createTerrainControls();
    QLayout* createStripControls();
    StripPictures stripPictures() const;
    void connectHandlers();
    TerrainChoices terrainChoices() const;
    enum class MapRedraw { Whole, ChangedTiles };
    bool click(Point at, MapRedraw redraw, const std::optional<MergeKey>& stroke,
               const TerrainChoices& choices);
    Point tileCentre(Point tile) const; // in client positions
    void applyMapClick(const WindowClick& click, MapRedraw redraw, Point previousSelection);
    void showControlsOf(EditingMode mode);
    void showSlotLabels(const SlotLabels& labels);
    void redrawMap();
    void redrawStrip();

    ViewData data_;
    Prompts& prompts_;
    QWidget* column_;
    QVBoxLayout* objectRows_ = nullptr;
    QHBoxLayout* footer_ = nullptr;
    ObjectSide* objectSide_ = nullptr;
    std::array<std::vector<QWidget*>, kPanelGroupCount> groups_;

    QComboBox* comboBox1_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label5_;
    QLabel* label3_;
    QPushButton* button3_;
    QCheckBox* checkBox2_;
    QCheckBox* checkBox8_;
    std::array<QCheckBox*, 4> flagBoxes_{};
    QLabel* label14_;
    QLineEdit* edit8_;
    QCheckBox* checkBox10_;
    QScrollBar* scrollBar3_;
    QPushButton* button12_;
    StripArea* strip_;
    std::array<QLabel*, 4> slotLabels_{};
    TForm10* form10_;
};

} // namespace dm
