#pragma once

#include "engine/host/Mixer.h"

#include <filesystem>

namespace kelvo {

/// Plays sound through SDL2_mixer. Without an audio device it says so once and plays in silence.
class SdlMixer final : public Mixer {
public:
    explicit SdlMixer(std::filesystem::path soundDirectory);
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;
    ~SdlMixer() override;

    std::unique_ptr<Sound> load(Channel channel, const std::string& file) override;
    void play(Channel channel, const Sound& sound) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, double volume) override;

private:
    std::filesystem::path directory;
};

} // namespace kelvo
