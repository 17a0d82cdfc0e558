/*
 * Decides where the program, its companion files and its settings live. The decision rests on the
 * program's directory, whether it is writable, whether the new-level template lies only in the
 * installed data directory, and the XDG_CONFIG_HOME and HOME variables. runningProgramPlace
 * gathers these facts and locateEditorDirectories turns them into directories.
 * prepareSettingsDirectory then makes a separate settings directory ready.
 */
#include "editor_locations.h"

#include "common/safe_file.h"
#include "level/new_level_template.h"
#include "program_directory.h"
#include "resources/name_list_files.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace dm {
namespace {

std::string withSlash(const std::filesystem::path& directory) {
    // Removes "." and ".." parts and adds one trailing slash only when missing, so "a/b/.." gives
    // "a/".
    std::string text = directory.lexically_normal().string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives the same empty string as one set to empty.
    return value ? value : "";
}

// The XDG base directory rule: a relative $XDG_CONFIG_HOME is ignored.
std::string userConfigurationDirectory(const ProgramPlace& place) {
    if (std::filesystem::path(place.configHome).is_absolute())
        return withSlash(std::filesystem::path(place.configHome) / "delvemark");
    // Without an absolute XDG_CONFIG_HOME it falls back to HOME. With neither it returns empty,
    // which keeps everything beside the program.
    if (!place.home.empty())
        return withSlash(std::filesystem::path(place.home) / ".config" / "delvemark");
    return {};
}

// The installed data directory as seen from the program directory ("../share/delvemark" for the
// usual layout), fixed when the program is built.
constexpr const char* kInstalledDataFromProgram = DELVEMARK_DATA_FROM_PROGRAM;

std::string installedDataDirectory(const std::string& programDirectory) {
    // An empty program directory means the current directory.
    const std::filesystem::path base = programDirectory.empty() ? "." : programDirectory;
    return withSlash(base / kInstalledDataFromProgram);
}

} // namespace

EditorDirectories locateEditorDirectories(const ProgramPlace& place) {
    const std::string& program = place.programDirectory;
    const std::string settings = userConfigurationDirectory(place);
    // A copy counts as installed when it cannot write its own directory, or when the template is
    // found only in the installed data directory.
    const bool installed = !place.programDirectoryWritable || place.companionsInstalled;
    if (!installed || settings.empty())
        return EditorDirectories(program);
    return {program, installedDataDirectory(program), settings};
}

ProgramPlace runningProgramPlace() {
    ProgramPlace place;
    place.programDirectory = executableDirectory();
    const std::string& program = place.programDirectory;
    // Checks write permission with access, using "." when the directory is empty.
    place.programDirectoryWritable = ::access(program.empty() ? "." : program.c_str(), W_OK) == 0;
    std::error_code error;
    // Both checks share one error code; a check that fails counts as false, which makes the
    // installed data directory not count as the only place.
    place.companionsInstalled =
        std::filesystem::exists(installedDataDirectory(program) + kNewLevelTemplateFileName,
                                error) &&
        !std::filesystem::exists(program + kNewLevelTemplateFileName, error);
    place.configHome = environmentValue("XDG_CONFIG_HOME");
    place.home = environmentValue("HOME");
    return place;
}

Status prepareSettingsDirectory(const EditorDirectories& directories) {
    // A copy whose settings lie beside the program has nothing to create.
    if (directories.settings == directories.program)
        return Status::success();
    std::error_code error;
    // An existing directory is left untouched, so the empty lists are written only when the
    // directory is first created.
    if (std::filesystem::is_directory(directories.settings, error))
        return Status::success();
    if (!std::filesystem::create_directories(directories.settings, error))
        return Status::failure("Cannot create \"" + directories.settings +
                               "\": " + error.message());
    // Stops at the first list that cannot be written and returns that failure.
    for (const NameListFile& list : nameListFiles()) {
        const std::string path = nameListPath(directories.settings, list.FileName);
        if (Status created = replaceFileContents(path, {}); !created.ok())
            return created;
    }
    return Status::success();
}

} // namespace dm
