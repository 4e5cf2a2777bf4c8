#pragma once

#include <optional>
#include <string>

namespace kelvo {

/// The host's place for small files that outlive a run.
class Files {
public:
    virtual ~Files() = default;

    /// Nothing when there is no such file or it cannot be read.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Replaces the file whole or not at all. What cannot be stored is still read back during this run.
    virtual void write(const std::string& name, const std::string& content) = 0;
};

} // namespace kelvo
