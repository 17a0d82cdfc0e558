/*
 * Starts a program with posix_spawn, sends its standard output to a file or to /dev/null, and
 * blocks until it exits to return the exit status. demoData joins a file name to the DEMO_DATA_DIR
 * directory.
 */
#include "process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dm::test {

int runProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& output) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings held by words, so words must outlive the spawn call.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // An empty path sends the output to /dev/null, so it does not mix into the test log.
    const std::string target = output.empty() ? "/dev/null" : output.string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, target.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so program must be a path to the executable.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The actions are released before the failure check, so a throw does not leak them.
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    // A program killed by a signal throws, rather than returning a status.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        throw std::runtime_error(program + " did not end normally");
    return WEXITSTATUS(status);
}

std::filesystem::path demoData(const std::string& fileName) {
    return std::filesystem::path(DEMO_DATA_DIR) / fileName;
}

} // namespace dm::test
