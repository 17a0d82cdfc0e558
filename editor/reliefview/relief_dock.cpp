/*
 * Builds and drives the 3D View dock. The constructor only places the dock, adds its F3 menu item
 * and connects two signals. The widgets are made by build the first time the dock becomes visible.
 * After that, each showing and each change of the object tree's current item calls levelChanged.
 * levelChanged hands the level and the object selection to the ReliefFollower, tells the
 * ReliefWidget when its mesh changed, and moves the orbit centre only when the selected tile
 * differs from the last one shown. When OpenGL is unusable, showProblem switches to a message page
 * and clears view_, which makes later updates skip the view.
 */
#include "relief_dock.h"

#include "gl_resolver.h"
#include "objects/object_panel.h"
#include "objects/object_tree_view.h"
#include "relief_widget.h"
#include "viewforms/side_panel.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QOpenGLContext>
#include <QPushButton>
#include <QStackedWidget>
#include <QSurfaceFormat>
#include <QVBoxLayout>

namespace dm {
namespace {

// The range of the steps-per-tile spin box, stepped by 0.5.
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 16.0;

// The probe and the widget both use this format, so the probe tests the very context the widget
// will ask for.
QSurfaceFormat coreProfile() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    return format;
}

// Why the window system cannot give the view an OpenGL 3.3 context; nothing when it can.
std::optional<std::string> openGlProblem() {
    // A throwaway context. If it cannot be made, or comes back older than 3.3, the dock shows the
    // reason instead of making the widget. (major, minor) pairs are compared, so 3.2 is refused
    // and 4.0 is taken.
    QOpenGLContext probe;
    probe.setFormat(coreProfile());
    if (!probe.create())
        return "the window system makes no OpenGL context";
    const QSurfaceFormat made = probe.format();
    if (made.version() < std::pair(3, 3))
        return "the window system offers OpenGL " + std::to_string(made.majorVersion()) + "." +
               std::to_string(made.minorVersion()) + " only";
    return std::nullopt;
}

} // namespace

ReliefDock::ReliefDock(const ReliefDockContext& context, QMainWindow& window, QMenu& viewMenu)
    : QDockWidget(QStringLiteral("3D View"), &window), context_(context) {
    setObjectName(QStringLiteral("ReliefDock"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    window.addDockWidget(Qt::RightDockWidgetArea, this);
    // Stays hidden until asked for; the first showing then triggers build through
    // visibilityChanged.
    hide();
    QAction* item = toggleViewAction();
    item->setShortcut(QKeySequence(Qt::Key_F3));
    viewMenu.addSeparator();
    viewMenu.addAction(item);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible)
            return;
        // pages_ serves as the "built" flag. It is set in build before the OpenGL check, so a
        // failed check is not repeated at every showing.
        if (!pages_)
            build();
        levelChanged();
    });
    // A new current item may change the marked object. levelChanged returns at once while the dock
    // is hidden.
    connect(&context_.objects.TreeView1(), &QTreeWidget::currentItemChanged, this,
            [this] { levelChanged(); });
}

void ReliefDock::build() {
    auto* content = new QWidget(this);
    auto* home = new QPushButton(QStringLiteral("Home"), content);
    home->setObjectName(QStringLiteral("ReliefHome"));
    walk_ = new QPushButton(QStringLiteral("Walk"), content);
    walk_->setObjectName(QStringLiteral("ReliefWalk"));
    walk_->setCheckable(true);
    walk_->setToolTip(QStringLiteral("W, A, S and D walk; drag to look around"));
    auto* scaleLabel = new QLabel(QStringLiteral("Steps per tile:"), content);
    scale_ = new QDoubleSpinBox(content);
    scale_->setObjectName(QStringLiteral("ReliefScale"));
    scale_->setRange(kSmallestScale, kLargestScale);
    scale_->setSingleStep(0.5);
    scale_->setDecimals(1);
    // Starts from the follower's current scale.
    scale_->setValue(follower_.mesh().options.stepsPerTileEdge);
    scaleLabel->setBuddy(scale_);
    auto* bar = new QHBoxLayout;
    bar->addWidget(home);
    bar->addWidget(walk_);
    bar->addStretch(1);
    bar->addWidget(scaleLabel);
    bar->addWidget(scale_);

    pages_ = new QStackedWidget(content);
    message_ = new QLabel(pages_);
    message_->setObjectName(QStringLiteral("ReliefMessage"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    pages_->addWidget(message_);
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(bar);
    layout->addWidget(pages_, 1);
    setWidget(content);

    // On failure, build returns with only the message page, and view_ stays null. Home, Walk and
    // the scale are then never connected to a view.
    if (const auto problem = openGlProblem()) {
        showProblem(*problem);
        return;
    }
    view_ = new ReliefWidget(follower_.mesh(), pages_);
    view_->setFormat(coreProfile());
    pages_->addWidget(view_);
    pages_->setCurrentWidget(view_);
    view_->onTilePicked([this](Point tile) { tilePicked(tile); });
    view_->onFailure([this](const std::string& reason) { showProblem(reason); });
    view_->onWalkingChanged([this](bool walking) {
        // Blocks toggled while the button is set, so the walk_ handler does not call setWalking
        // back on the view.
        const QSignalBlocker quiet(walk_);
        walk_->setChecked(walking);
    });
    connect(home, &QPushButton::clicked, view_, [this] { view_->home(); });
    connect(walk_, &QPushButton::toggled, view_, [this](bool walking) {
        view_->setWalking(walking);
        // Focus moves to the view, so that the walking keys reach it and not the button.
        view_->setFocus();
    });
    connect(scale_, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { scaleChanged(value); });
}

void ReliefDock::showProblem(const std::string& reason) {
    message_->setText(QString::fromStdString(noOpenGlMessage(reason)));
    pages_->setCurrentWidget(message_);
    // showProblem runs either from build, before the view exists, or later from the widget's
    // failure callback.
    for (QWidget* control : std::initializer_list<QWidget*>{walk_, scale_})
        control->setEnabled(false);
    if (view_)
        view_->hide();
    // The widget is hidden, not deleted, and stays a child of pages_. With the pointer cleared,
    // levelChanged and scaleChanged skip it.
    view_ = nullptr;
}

void ReliefDock::levelChanged() {
    if (!view_ || !isVisible())
        return; // brought up to date when it shows
    const LevelBlock& level = context_.level.levelBlock;
    ReliefOptions options = follower_.mesh().options;
    // Object 0 stands for none: outside object editing, or with no selected object, nothing is
    // marked.
    const ObjectIndex selectedObject =
        context_.view.EditMode == EditingMode::Objects
            ? context_.objects.tree().selectedObjectIndex().value_or(0)
            : 0;
    bool changed = false;
    if (options.selectedObject != selectedObject) {
        options.selectedObject = selectedObject;
        follower_.setOptions(options, level);
        changed = true;
    }
    // follow is written first, so it runs even when changed is already true. The widget is then
    // told of the new mesh once, whether the options, the level or both changed.
    changed = follower_.follow(level) || changed;
    if (changed)
        view_->meshChanged();
    const auto tile = selectedTile();
    view_->setSelectedTile(tile);
    // (-1, -1) stands for no selection and matches shownSelection_'s start. The first valid tile
    // therefore always moves the view, while clearing the selection is recorded without moving it.
    const Point shown = tile.value_or(Point{-1, -1});
    if (shown.x != shownSelection_.x || shown.y != shownSelection_.y) {
        shownSelection_ = shown;
        if (tile)
            view_->moveToTile(*tile);
    }
}

// The follower takes the new scale even when there is no view. With a view, the orbit centre goes
// back to the selected tile, whose height in the mesh changed with the scale.
void ReliefDock::scaleChanged(double stepsPerTileEdge) {
    ReliefOptions options = follower_.mesh().options;
    options.stepsPerTileEdge = static_cast<float>(stepsPerTileEdge);
    follower_.setOptions(options, context_.level.levelBlock);
    if (view_) {
        view_->meshChanged();
        if (const auto tile = selectedTile())
            view_->moveToTile(*tile);
    }
}

void ReliefDock::tilePicked(Point tile) {
    // A pick reaches the side panel only while a level is loaded.
    if (context_.level.hasLevel())
        context_.panel.selectTile(tile);
}

std::optional<Point> ReliefDock::selectedTile() const {
    const Point tile = context_.view.SelectedTile;
    // Any tile that isTileOnMap refuses counts as no selection.
    if (!isTileOnMap(tile.x, tile.y))
        return std::nullopt;
    return tile;
}

} // namespace dm
