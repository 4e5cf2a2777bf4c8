#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::test {

/// Looks again and again until the condition holds. The limit is far beyond anything that a slow machine
/// needs: it only keeps a failure from hanging.
bool eventually(const std::function<bool()>& condition);

/// A running program, which is ended with this object.
class Process {
public:
    /// Its stdout and stderr both go to `output`.
    Process(std::vector<std::string> command, const std::filesystem::path& output);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The exit status, or -1 when a signal ended it or it had to be killed.
    int wait();
    /// Asks it to end, and waits.
    int quit();

private:
    pid_t id = 0;
    std::optional<int> status;
};

} // namespace kelvo::test
