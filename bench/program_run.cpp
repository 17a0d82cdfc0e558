/*
 * Starts programs with posix_spawnp and waits for each to exit, so that a figure can time a whole
 * process run.
 */
#include "program_run.h"

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace dm::bench {

std::string programPath(const char* name) {
    // The path comes from /proc/self/exe, so helpers are found beside the suite's binary whatever
    // the working directory.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

bool runProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output and errors go to /dev/null, so nothing it prints mixes into the report.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A child killed by a signal fails WIFEXITED and counts as a failure, just like a nonzero
    // status.
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace dm::bench
