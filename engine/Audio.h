#pragma once

#include "engine/WeakCache.h"
#include "engine/host/Mixer.h"

namespace kelvo {

/// A short sound, loaded whole so that it starts at once.
struct Effect {
    std::shared_ptr<const Sound> sound;
};

/// A piece of music, read from its file as it plays.
struct Stream {
    std::shared_ptr<const Sound> sound;
};

/// The two sound channels. What a frame asks of them takes effect together, at `commit`, so a sound that
/// is started and silenced in one frame is never heard. A channel keeps its sound alive while it plays.
class Audio {
public:
    explicit Audio(Mixer& hostMixer) : mixer(hostMixer) {}

    Effect loadEffect(const std::string& file) { return {load(Channel::Effects, file)}; }
    Stream loadStream(const std::string& file) { return {load(Channel::Music, file)}; }

    /// Replaces the effect on the effects channel.
    void play(const Effect& effect);
    /// Loops the stream on the music channel. If it is playing there already, it plays on.
    void play(const Stream& stream);
    /// Silence does not wait for the end of the frame, which a blocking call can put off.
    void stopAll();
    void setVolume(Channel channel, double volume);

    void commit();

private:
    struct Line {
        Channel channel;
        std::shared_ptr<const Sound> playing;
        std::shared_ptr<const Sound> request; ///< What to play instead, if anything.
        double volume = 1;
        double requestedVolume = 1;
    };

    std::shared_ptr<const Sound> load(Channel channel, const std::string& file);
    void commit(Line& line);

    Mixer& mixer;
    WeakCache<Sound> sounds;
    Line music{Channel::Music};
    Line effects{Channel::Effects};
};

} // namespace kelvo
