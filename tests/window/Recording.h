#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace kelvo::test {

/// Listens to the file that SDL's disk audio driver writes, and knows the game's sounds when it hears them.
class Recording {
public:
    explicit Recording(std::filesystem::path rawFile) : file(std::move(rawFile)) {}

    /// If this music alone is playing now, at the game's volume: where in the recording it began.
    std::optional<std::ptrdiff_t> startOf(const std::string& music);
    /// Whether the effect has sounded over the music that began at `musicStart`.
    bool hasEffect(const std::string& effect, const std::string& music, std::ptrdiff_t musicStart);
    /// Whether something was recorded and every sample of it is zero.
    bool isSilent() const;

private:
    using Samples = std::vector<std::int16_t>;

    Samples recorded() const;
    const Samples& atGameVolume(const std::string& sound);

    std::filesystem::path file;
    std::map<std::string, Samples> decoded;
};

} // namespace kelvo::test
