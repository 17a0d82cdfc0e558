/*
 * Runs a program with QProcess and waits for it in a local event loop. The loop ends when the
 * process finishes or when a single-shot timer reaches the time limit. BusyCursor holds the wait
 * cursor, and its destructor restores it on every return. Afterwards a process that is still
 * running is killed and counted as timed out; otherwise the exit status decides between crashed
 * and exited, and the merged output is read at the end.
 */
#include "waiting_launcher.h"

#include "text_conversion.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QTimer>

namespace dm {
namespace {

// The busy cursor while it lives.
class BusyCursor {
  public:
    // Each override set here is matched by one restore in the destructor. Copying is deleted so
    // that the restore cannot happen twice.
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

ProgramOutcome WaitingLauncher::run(const std::string& program,
                                    const std::vector<std::string>& arguments) {
    QStringList words;
    for (const std::string& argument : arguments)
        words << fromLocalText(argument);
    QProcess process;
    process.setProgram(fromLocalText(program));
    process.setArguments(words);
    // Standard input comes from the null device, so a program that reads input gets end-of-file
    // instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);

    QEventLoop wait;
    QObject::connect(&process, &QProcess::finished, &wait, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);

    const BusyCursor busy;
    process.start();
    // A program that fails to start gives the default outcome: NotStarted, exit status -1 and no
    // output.
    if (!process.waitForStarted())
        return {};
    limit.start(timeLimit_);
    // The program may already have finished and emitted finished. In that case exec would wait
    // until the time limit for nothing, so the loop is skipped.
    if (process.state() != QProcess::NotRunning)
        wait.exec(QEventLoop::ExcludeUserInputEvents);

    ProgramOutcome outcome{ProgramOutcome::Ending::Exited, -1, {}};
    // A process still running here means the timer, not finished, ended the loop.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        outcome.ending = ProgramOutcome::Ending::TimedOut;
    } else if (process.exitStatus() == QProcess::CrashExit) {
        outcome.ending = ProgramOutcome::Ending::Crashed;
    } else {
        outcome.exitStatus = process.exitCode();
    }
    outcome.output = process.readAll().toStdString();
    return outcome;
}

} // namespace dm
