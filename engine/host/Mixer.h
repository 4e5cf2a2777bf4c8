#pragma once

#include <memory>
#include <string>

namespace kelvo {

enum class Channel { Music = 1, Effects = 2 };

/// A loaded sound: a stream for the music channel, or a whole effect for the effects channel.
class Sound {
public:
    virtual ~Sound() = default;
};

/// The host's sound output. A missing or unreadable file throws an exception that names it.
class Mixer {
public:
    virtual ~Mixer() = default;

    virtual std::unique_ptr<Sound> load(Channel channel, const std::string& file) = 0;
    /// Plays a sound that was loaded for this channel: music in an endless loop, an effect once.
    virtual void play(Channel channel, const Sound& sound) = 0;
    virtual void stop(Channel channel) = 0;
    /// From 0 to 1; it stays when the channel's sound changes.
    virtual void setVolume(Channel channel, double volume) = 0;
};

} // namespace kelvo
