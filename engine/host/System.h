#pragma once

#include <cstdint>
#include <string>

namespace kelvo {

/// The few things that the game asks of the operating system.
class System {
public:
    virtual ~System() = default;

    virtual void hideStatusBar() = 0;
    virtual void openUrl(const std::string& address) = 0;
    /// Opens a connection and closes it again. Blocks for one second at most.
    virtual bool canConnect(const std::string& host, std::uint16_t port) = 0;
};

} // namespace kelvo
