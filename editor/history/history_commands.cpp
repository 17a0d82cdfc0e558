/*
 * Wires the Undo and Redo menu actions, the edit door's listener and the main window's title to
 * one EditHistory. Every path that can change the history or the level ends in showState: an edit
 * through the door, an undo or redo, a finished workflow, a save, or the unsaved-changes question.
 * showState recomputes the actions' enabled state and texts, the title and its modified mark from
 * the history and the level.
 */
#include "history_commands.h"

#include "ui/text_conversion.h"
#include "unsaved_guard.h"
#include "window_title.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace dm {

// Both actions are parented to the window, so they live as long as it does. door_ is built from
// history_, which is declared before it and so is already constructed.
HistoryCommands::HistoryCommands(CurrentLevel& level, Prompts& prompts, QWidget& window,
                                 std::function<void()> levelReplaced,
                                 LevelEditDoor::Listener levelEdited)
    : QObject(&window), level_(level), prompts_(prompts), window_(window),
      levelReplaced_(std::move(levelReplaced)), door_(level, history_),
      undo1_(new QAction(QStringLiteral("Undo"), &window)),
      redo1_(new QAction(QStringLiteral("Redo"), &window)) {
    undo1_->setObjectName(QStringLiteral("Undo1"));
    redo1_->setObjectName(QStringLiteral("Redo1"));
    undo1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo1_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undo1_, &QAction::triggered, this, [this] { Undo1Click(); });
    connect(redo1_, &QAction::triggered, this, [this] { Redo1Click(); });
    // showState runs before the caller's listener, so the menu texts and the modified mark already
    // name the new step when the window redraws.
    door_.setListener(
        [this, levelEdited = std::move(levelEdited)](EditKind kind, const Redraws& redraws) {
            showState();
            levelEdited(kind, redraws);
        });
    // Gives the actions their texts and enabled state, and the window its title, before the first
    // edit.
    showState();
}

void HistoryCommands::addTo(QMenu& menu) {
    menu.addAction(undo1_);
    menu.addAction(redo1_);
}

void HistoryCommands::workflowDone(bool levelOpened) {
    // A workflow that opened no level keeps the existing undo steps.
    if (levelOpened)
        history_.restart(level_);
    showState();
}

void HistoryCommands::levelSaved() {
    history_.markSaved(level_);
    showState();
}

bool HistoryCommands::mayDropLevel() {
    // showState follows whatever was chosen, because a Save made from the question changes the
    // modified mark.
    const bool goOn = dm::mayDropLevel(level_, history_, prompts_);
    showState();
    return goOn;
}

void HistoryCommands::Undo1Click() {
    // levelReplaced_ runs only when undo reports true; otherwise nothing is redrawn.
    if (history_.undo(level_))
        levelReplaced_();
    showState();
}

void HistoryCommands::Redo1Click() {
    if (history_.redo(level_))
        levelReplaced_();
    showState();
}

void HistoryCommands::showState() {
    undo1_->setEnabled(history_.canUndo());
    redo1_->setEnabled(history_.canRedo());
    // With an empty label the action reads plain "Undo"; with "Paint Terrain" it reads "Undo Paint
    // Terrain".
    const auto named = [](const char* command, const std::string& label) {
        return label.empty() ? QString::fromLatin1(command)
                             : QStringLiteral("%1 %2").arg(QLatin1String(command),
                                                           QString::fromStdString(label));
    };
    undo1_->setText(named("Undo", history_.undoLabel()));
    redo1_->setText(named("Redo", history_.redoLabel()));
    // "[*]" marks where the modified mark goes; a "[*]" in a file name is doubled to stay text.
    QString title = fromLocalText(windowTitle(level_));
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window_.setWindowTitle(title + QStringLiteral("[*]"));
    // Qt shows the mark at the single "[*]" appended above only while this is true.
    window_.setWindowModified(history_.modified(level_));
}

} // namespace dm
