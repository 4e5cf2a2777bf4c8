#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

struct Alert {
    /// Learns which button was clicked, counted from 1, or nothing when the alert closed without one.
    using Listener = std::function<void(std::optional<int> clicked)>;

    std::string title;
    std::string message;              ///< Wrapped to fit; a line feed starts a new line.
    std::vector<std::string> buttons; ///< Up to three.
};

} // namespace kelvo
