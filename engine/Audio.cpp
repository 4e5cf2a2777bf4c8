/*
 * Notes for each channel the sound and volume wanted, and turns them into mixer calls when the
 * frame is committed. Stopping goes straight to the mixer and also drops waiting requests.
 */
#include "engine/Audio.h"

#include <utility>

namespace kelvo {

std::shared_ptr<const Sound> Audio::load(Channel channel, const std::string& file) {
    return sounds.get(file, [&] { return mixer.load(channel, file); });
}

void Audio::play(const Effect& effect) {
    effects.request = effect.sound;
}

void Audio::play(const Stream& stream) {
    // A waiting request outranks the playing stream: if A plays and B is requested, asking for A
    // again replaces B, and A then starts afresh.
    if ((music.request ? music.request : music.playing) != stream.sound) {
        music.request = stream.sound;
    }
}

void Audio::stopAll() {
    for (Line* line : {&music, &effects}) {
        mixer.stop(line->channel);
        line->playing.reset();
        line->request.reset();
    }
}

void Audio::setVolume(Channel channel, double volume) {
    (channel == Channel::Music ? music : effects).requestedVolume = volume;
}

void Audio::commit() {
    commit(music);
    commit(effects);
}

void Audio::commit(Line& line) {
    // The host mixes while this runs. In this order no sound is ever heard at another's volume.
    if (line.request) {
        mixer.stop(line.channel);
    }
    if (line.requestedVolume != line.volume) {
        line.volume = line.requestedVolume;
        mixer.setVolume(line.channel, line.volume);
    }
    if (line.request) {
        // Clearing the request keeps the next commit from restarting the sound.
        line.playing = std::exchange(line.request, nullptr);
        mixer.play(line.channel, *line.playing);
    }
}

} // namespace kelvo
