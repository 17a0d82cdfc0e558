/*
 * Holds the one table of the commands that run without a window. The same rows are handed out
 * through editorCommands and printed by --help, so a new row appears in both. Each row carries a
 * name, an operand text, a description, two operand counts and the function to run. The counts are
 * equal for fixed forms and differ where operands are optional, such as 3 and 7 for --render-3d.
 * The help and version commands are defined here; the others come from their own modules.
 */
#include "command_table.h"

#include "checks/check_commands.h"
#include "level/headless_commands.h"
#include "leveltext/json_commands.h"
#include "objects/objects_command.h"
#include "reliefview/render_3d_command.h"
#include "start_archive.h"
#include "version.h"
#include "view/render_command.h"

namespace dm {
namespace {

// Ignores any operands and writes to the call's output stream rather than standard output
// directly; 0 is the success status.
int helpCommand(const CommandCall& call) {
    printEditorHelp(call.out, call.directories);
    return 0;
}

// Prints the program name and kEditorVersion on one line, e.g. "delvemark " followed by the
// version text.
int versionCommand(const CommandCall& call) {
    call.out << "delvemark " << kEditorVersion << '\n';
    return 0;
}

// One line per command: name, operands, what it does, the number of operands, the run function.
constexpr HeadlessCommand kCommands[] = {
    {"--levels", "ARCHIVE", "Print the Choose Level list of ARCHIVE, one line per level.", 1, 1,
     listLevelsCommand},
    {"--save", "ARCHIVE LEVEL", "Open LEVEL of ARCHIVE and save it back, uncompressed.", 2, 2,
     saveLevelCommand},
    {"--copy-level", "ARCHIVE LEVEL TARGET TARGETLEVEL",
     "Open LEVEL of ARCHIVE and save it as TARGETLEVEL of the archive TARGET.", 4, 4,
     copyLevelCommand},
    {"--render", "ARCHIVE LEVEL OUT.png",
     "Draw the whole map of LEVEL, with object markers, into the PNG file OUT.png.", 3, 3,
     renderLevelCommand},
    {"--render-3d", kRender3dOperands,
     "Draw the relief of LEVEL in 3D into OUT.png (default 800x600, the whole level), through "
     "OpenGL without a window.",
     3, 7, render3dCommand},
    {"--objects", "ARCHIVE LEVEL X Y",
     "Print the object tree of tile (X, Y) of LEVEL, one node per line, indented by depth.", 4, 4,
     objectTreeCommand},
    {"--check", "ARCHIVE LEVEL",
     "Check the object list of LEVEL: one line per error (X, Y, object, link from, error).", 2, 2,
     checkObjectListCommand},
    {"--find", "ARCHIVE LEVEL N",
     "Tell where object N (0 ... 1023) of LEVEL lies, as Find Object does.", 3, 3,
     findObjectCommand},
    {"--export-level", kExportLevelOperands,
     "Write LEVEL as JSON to FILE.json (- for standard output), every record with --all-objects.",
     3, 4, exportLevelCommand},
    {"--import-level", kImportLevelOperands,
     "Check FILE.json (- for standard input) and save its level as LEVEL of ARCHIVE, as Save As "
     "does; --strict refuses links to free objects too.",
     3, 4, importLevelCommand},
    {"--diff", kDiffOperands,
     "Print how two levels differ, in words; either may be an exported FILE.json instead.", 2, 4,
     diffLevelsCommand},
    {"--help", "", "Print this help.", 0, 0, helpCommand},
    {"--version", "", "Print the version.", 0, 0, versionCommand},
};

} // namespace

// The array converts to a span over all thirteen rows, in the same order --help lists them.
std::span<const HeadlessCommand> editorCommands() {
    return kCommands;
}

void printEditorHelp(std::ostream& out, const EditorDirectories& directories) {
    // The window form comes first, followed by the table's commands, the exit statuses and the
    // file locations.
    out << kEditorTitle << ": edits the levels of the game's level archives (.ark).\n\n"
        << "Usage:\n"
        << "  " << kWindowForm << '\n'
        << "      Open the editor window; with ARCHIVE open that archive and show its levels,\n"
        << "      with LEVEL as well open that level. The window also takes the toolkit's own\n"
        << "      options, such as -platform offscreen.\n";
    // Each row gives two lines: the usage form built by commandForm, then the description indented
    // by six spaces.
    for (const HeadlessCommand& command : kCommands)
        out << "  " << commandForm(command) << "\n      " << command.description << '\n';
    // The status numbers are printed from the named constants, not written as literals, so the
    // help follows any change to them.
    out << "\nThe commands other than the window need no display.\n\n"
        << "Exit status:\n"
        << "  " << 0 << "  success (the window: it was closed)\n"
        << "  " << kHeadlessFailure << "  the command failed; the reason is on standard error\n"
        << "  " << kHeadlessUsageError << "  wrong arguments; the usage is on standard error\n"
        << "  " << kCheckFoundErrors << "  --check found errors in the object list\n"
        << "  --diff exits with " << kDiffFoundDifferences << " when the levels differ and "
        << kDiffFailure << " on any error, as diff does\n\n"
        << "Files of this copy:\n"
        << "  delvemark.cfg and the name lists   " << directories.settings << '\n'
        << "  lvstuff.dat and the start pictures " << directories.companions << '\n'
        << "  lexipak                            " << directories.program << '\n';
}

} // namespace dm
