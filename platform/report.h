#pragma once

#include <string_view>

namespace kelvo {

/// Writes one line about a fault to stderr.
void report(std::string_view fault);

} // namespace kelvo
