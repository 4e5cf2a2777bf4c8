#pragma once

#include "engine/host/Device.h"

#include <optional>

namespace kelvo {

/// What is left out here is taken from the machine.
struct HostOptions {
    std::optional<Device> device; ///< Its country is ignored.
    bool fullscreen = false;
    std::optional<std::string> country;
    std::optional<std::string> dataDirectory;
};

} // namespace kelvo
