/*
 * Gives a test a real TCP port on the loopback address, open from construction to destruction. The
 * constructor binds, listens and then asks the kernel which port it got, or throws with nothing
 * left open.
 */
#pragma once

#include <arpa/inet.h>
#include <unistd.h>

#include <system_error>

namespace kelvo::test {

/// Listens on 127.0.0.1 and never accepts, so connections succeed until its backlog is full.
class LoopbackListener {
public:
    /// Port 0 stands for any free one.
    explicit LoopbackListener(std::uint16_t wantedPort = 0, int backlog = 8) {
        const int yes = 1;
        setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{AF_INET, htons(wantedPort), {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The last call overwrites address, which turns a wanted port of 0 into the one the kernel
        // chose.
        if (bind(handle, generic, length) != 0 || listen(handle, backlog) != 0 ||
            getsockname(handle, generic, &length) != 0) {
            // Saved first because close may change errno. The destructor does not run when a
            // constructor throws, so the handle is closed here.
            const int error = errno;
            close(handle);
            throw std::system_error(error, std::generic_category(), "cannot listen on loopback");
        }
        port = ntohs(address.sin_port);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    ~LoopbackListener() { close(handle); }

    std::uint16_t port = 0;

private:
    // Opened before the constructor's body runs. Should it fail, bind fails on the -1 and the
    // constructor throws.
    int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

} // namespace kelvo::test
