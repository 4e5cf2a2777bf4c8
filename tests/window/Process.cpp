/*
 * Starts a program with its output in a file, then polls for its end, so that a hanging program
 * cannot hang the tests. The exit status is stored once the process is reaped, and from then on
 * its id is left alone.
 */
#include "tests/window/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace kelvo::test {

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 2min;
    // The condition is tried before the limit is looked at, so it gets at least one chance.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (auto& word : command) {
        arguments.push_back(word.data());
    }
    // The list must end in null, and its pointers lead into `command`, which therefore has to live
    // until the spawn returns.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Sharing one open file keeps both streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The spawn returns its error instead of setting `errno`.
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
    }
}

Process::~Process() {
    quit();
}

int Process::wait() {
    // A reaped id may be given to another process, so it is neither awaited nor signalled again.
    if (!status) {
        int ending = 0;
        if (!eventually([&] { return waitpid(id, &ending, WNOHANG) == id; })) {
            kill(id, SIGKILL);
            waitpid(id, &ending, 0);
        }
        status = WIFEXITED(ending) ? WEXITSTATUS(ending) : -1;
    }
    return *status;
}

int Process::quit() {
    if (!status) {
        kill(id, SIGTERM);
    }
    return wait();
}

} // namespace kelvo::test
