/*
 * Converts the program and its arguments to QString and starts them through a short-lived QProcess
 * whose input, output and error all go to the null device.
 */
#include "detached_launcher.h"

#include "text_conversion.h"

#include <QProcess>
#include <QStringList>

namespace dm {

bool DetachedLauncher::startDetached(const std::string& program,
                                     const std::vector<std::string>& arguments) {
    QStringList words;
    for (const std::string& argument : arguments)
        words << fromLocalText(argument);
    QProcess process;
    process.setProgram(fromLocalText(program));
    process.setArguments(words);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The detached process outlives the local QProcess; the result says only whether it started.
    return process.startDetached();
}

} // namespace dm
