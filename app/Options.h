#pragma once

#include "platform/HostOptions.h"

#include <cstdint>
#include <iosfwd>

namespace kelvo {

struct Options {
    HostOptions host;
    std::uint64_t seed = 0;
};

/// Reads the command line. Gives nothing when it asks for the help text, which is then written to `help`.
/// Throws, with a one-line reason, on an unknown option or value.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::ostream& help);

} // namespace kelvo
