#pragma once
// The main window's side panel: the mode box with the controls of each mode, the selected tile's
// labels, the terrain check boxes and height box, the picture strip's scroll bar, slot labels and
// "Change" with the Select Texture dialog. The main window creates it over its client area and
// forwards its mouse clicks; the handlers call the view's logic and apply what it decides. The
// map itself, with its scroll bars, is the MapArea beside the panel.

#include "common/prompts.h"
#include "history/level_edit_door.h"
#include "level/current_level.h"
#include "map_area.h"
#include "map_view.h"
#include "object_side.h"
#include "panel_modes.h"
#include "select_texture_dialog.h"

#include <QObject>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace dm {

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
    // The controls become children of `clientArea`, which shows the map and the strip; the Select
    // Texture dialog keeps `mainWindow` from input while it is open and starts with `pickerImage`.
    SidePanel(const ViewData& data, Prompts& prompts, QWidget& clientArea, QWidget& mainWindow,
              RgbSurface pickerImage);

    // The object half of the panel, once it exists; its controls show in the Objects mode.
    void setObjectSide(ObjectSide& objectSide) { objectSide_ = &objectSide; }
    void addObjectControl(QWidget& control);

    // A click at a client area position, any button; false when a refused height text stopped it.
    // A click that edits the terrain is one undo step.
    bool FormMouseDown(int X, int Y);
    // The press that starts a drag stroke: a click whose edit is the first part of the stroke's
    // one undo step, which every edit with the same `stroke` key joins.
    bool strokePress(Point client, const MergeKey& stroke);
    // A map click on `tile`, with only the tiles whose look changed drawn again: a step of a drag
    // stroke (joining its undo step), or a jump to a tile. False when a refused height text
    // stopped it.
    bool clickTile(Point tile, const std::optional<MergeKey>& stroke = std::nullopt);
    // A map click on `tile` (scrolled into view) that selects it and edits nothing, whatever the
    // terrain boxes ask: a pick in the 3D view.
    bool selectTile(Point tile);
    void ComboBox1Change();
    void Button3Click();
    void Edit8Change();
    void ScrollBar3Change();
    void Button12Click();

    QComboBox& ComboBox1() { return *comboBox1_; }
    QLabel& Label1() { return *label1_; }
    QLabel& Label2() { return *label2_; }
    QLabel& Label3() { return *label3_; }
    QLabel& Label5() { return *label5_; }
    QLabel& Label14() { return *label14_; }
    QPushButton& Button3() { return *button3_; }
    QCheckBox& CheckBox2() { return *checkBox2_; }
    QCheckBox& CheckBox8() { return *checkBox8_; }
    QCheckBox& CheckBox10() { return *checkBox10_; }
    // The flag boxes CheckBox4 … CheckBox7.
    QCheckBox& FlagBox(int number) { return *flagBoxes_.at(static_cast<std::size_t>(number - 4)); }
    QLineEdit& Edit8() { return *edit8_; }
    QFrame& Panel2() { return data_.map.Panel2(); }
    QFrame& Panel3() { return data_.map.Panel3(); }
    QScrollBar& ScrollBar1() { return data_.map.ScrollBar1(); }
    QScrollBar& ScrollBar2() { return data_.map.ScrollBar2(); }
    QScrollBar& ScrollBar3() { return *scrollBar3_; }
    QPushButton& Button12() { return *button12_; }
    // The slot number labels Label10 … Label13.
    QLabel& SlotLabel(int number) { return *slotLabels_.at(static_cast<std::size_t>(number - 10)); }
    TForm10& Form10() { return *form10_; }

  private:
    void createTerrainControls();
    void createStripControls();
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
    QWidget& clientArea_;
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
    std::array<QLabel*, 4> slotLabels_{};
    TForm10* form10_;
};

} // namespace dm
