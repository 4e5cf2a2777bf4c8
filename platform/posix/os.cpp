/*
 * Implements the operating system's services with POSIX calls: replacing a file, probing a
 * connection, silencing stderr and naming the machine. File errors are thrown, while a failed
 * probe is simply a false. The probe runs on a thread of its own and shares one deadline with the
 * waiting caller, so a slow look-up cannot hold the caller up.
 */
#include "platform/os.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace kelvo::os {
namespace {

using Clock = std::chrono::steady_clock;

// Closes its descriptor on every way out of a scope, exceptions included. A negative number stands
// for a failed open and is left alone.
class Descriptor {
public:
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) {
            close(number);
        }
    }

    bool isOpen() const { return number >= 0; }

    const int number;
};

// Call it straight after the system call, before anything else can change `errno`.
void require(bool succeeded) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

void writeToDisk(const std::filesystem::path& file, std::string_view content) {
    const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    require(out.isOpen());
    while (!content.empty()) {
        // `write` may take just a part, so the loop goes on with the rest.
        const ssize_t written = write(out.number, content.data(), content.size());
        require(written >= 0);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // The content has to reach the disk before the caller renames the file, or a power cut could
    // leave the final name on an incomplete one.
    require(fsync(out.number) == 0);
}

bool connects(const addrinfo& address, Clock::time_point deadline) {
    // Non-blocking, so `connect` returns at once and the wait is left to `poll`, which has a time
    // limit. If no socket was made, `connect` fails and the answer is false.
    const Descriptor connection(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (connect(connection.number, address.ai_addr, address.ai_addrlen) == 0) {
        return true;
    }
    if (errno != EINPROGRESS) {
        return false;
    }
    // Rounded up, so that 0.4 ms left still waits 1 ms. The floor of 0 below matters because
    // `poll` takes a negative time as no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd attempt{.fd = connection.number, .events = POLLOUT};
    // A refused connection is reported as writable too, but with error flags beside it, so the
    // flags must equal `POLLOUT` exactly.
    return poll(&attempt, 1, std::max(static_cast<int>(left.count()), 0)) == 1 && attempt.revents == POLLOUT;
}

bool lookUpAndConnect(const std::string& host, std::uint16_t port, Clock::time_point deadline) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &addresses) != 0) {
        return false;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(addresses, freeaddrinfo);
    for (const auto* address = addresses; address != nullptr; address = address->ai_next) {
        // An address that never answers must leave time for the next: IPv6 may be dead where IPv4 works.
        const auto share = (deadline - Clock::now()) / (address->ai_next != nullptr ? 2 : 1);
        // If none answers, 800 ms over three addresses are shared as 400, 200 and 200. A look-up
        // that ended after the deadline leaves no share, and nothing is tried.
        if (share > Clock::duration::zero() && connects(*address, Clock::now() + share)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string machineModel() {
    utsname names{};
    return uname(&names) == 0 ? names.machine : "";
}

void replaceFile(const std::filesystem::path& file, const std::string& content) {
    // The draft lies beside the file, because a rename is atomic only within one file system.
    const auto draft = std::filesystem::path(file) += ".new";
    writeToDisk(draft, content);
    require(rename(draft.c_str(), file.c_str()) == 0);
    // The new name is only safe once its directory is on the disk too.
    const Descriptor directory(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    require(directory.isOpen() && fsync(directory.number) == 0);
}

bool canConnect(const std::string& host, std::uint16_t port, std::chrono::milliseconds patience) {
    // A name look-up has no time limit of its own, so it runs on a thread that can be left behind.
    const auto deadline = Clock::now() + patience;
    // Captures copies, since the thread may still be running after the caller has returned and its
    // `host` is gone.
    std::packaged_task attempt([=] { return lookUpAndConnect(host, port, deadline); });
    auto outcome = attempt.get_future();
    std::thread(std::move(attempt)).detach();
    // The future of a packaged task does not wait when it is destroyed, unlike that of
    // `std::async`, so a late attempt is really left behind.
    return outcome.wait_until(deadline) == std::future_status::ready && outcome.get();
}

void withoutStderr(const std::function<void()>& action) {
    // The duplicate keeps the real stderr reachable while its number points to the sink. That
    // number belongs to the whole process, so what other threads write meanwhile is lost too.
    const Descriptor original(dup(STDERR_FILENO));
    const Descriptor sink(open("/dev/null", O_WRONLY | O_CLOEXEC));
    dup2(sink.number, STDERR_FILENO);
    action();
    dup2(original.number, STDERR_FILENO);
}

} // namespace kelvo::os
