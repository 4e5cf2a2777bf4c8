/*
 * Loads and plays music and effects through SDL_mixer, each on a path of its own: music as a
 * looping stream, effects as samples in a single slot. The constructor opens the device or falls
 * back on a silent driver, so the other methods work the same with or without sound. A sound must
 * be played on the channel that it was loaded for.
 */
#include "platform/SdlMixer.h"

#include "platform/os.h"
#include "platform/report.h"
#include "platform/sdl.h"

#include <SDL_mixer.h>

#include <cmath>

namespace kelvo {
namespace {

// Effects share this slot, so a new one cuts off the one before.
constexpr int effectsSlot = 0;
constexpr int forever = -1;

// The channel given to `load` decides which of the two is filled; the other stays null.
struct SdlSound final : Sound {
    sdl::Owner<Mix_Music, Mix_FreeMusic> stream;
    sdl::Owner<Mix_Chunk, Mix_FreeChunk> effect;
};

bool openDevice() {
    bool isOpen = false;
    // The mixer keeps to the rate of the files, so that a loop is joined before anything is resampled.
    os::withoutStderr([&] { isOpen = Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0; });
    return isOpen;
}

} // namespace

SdlMixer::SdlMixer(std::filesystem::path soundDirectory) : directory(std::move(soundDirectory)) {
    if (openDevice()) {
        return;
    }
    report(sdl::Error("no audio device, playing without sound").what());
    // The audio system is shut down so that the next attempt starts it again and picks a driver
    // anew. The override priority makes the hint win over a driver set in the environment.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openDevice()) {
        throw sdl::Error("cannot set up sound");
    }
}

SdlMixer::~SdlMixer() {
    // The device is closed before the mixer unloads its decoders.
    Mix_CloseAudio();
    Mix_Quit();
}

std::unique_ptr<Sound> SdlMixer::load(Channel channel, const std::string& file) {
    const auto path = directory / file;
    auto sound = std::make_unique<SdlSound>();
    os::withoutStderr([&] {
        if (channel == Channel::Music) {
            sound->stream.reset(Mix_LoadMUS(path.c_str()));
        } else {
            sound->effect.reset(Mix_LoadWAV(path.c_str()));
        }
    });
    if (!sound->stream && !sound->effect) {
        throw sdl::Error("cannot load the sound " + path.string());
    }
    return sound;
}

void SdlMixer::play(Channel channel, const Sound& sound) {
    const auto& loaded = static_cast<const SdlSound&>(sound);
    if (channel == Channel::Music) {
        Mix_PlayMusic(loaded.stream.get(), forever);
    } else {
        Mix_PlayChannel(effectsSlot, loaded.effect.get(), 0);
    }
}

void SdlMixer::stop(Channel channel) {
    if (channel == Channel::Music) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(effectsSlot);
    }
}

void SdlMixer::setVolume(Channel channel, double volume) {
    // Maps 0 to 1 onto the mixer's range, which ends at 128: 0.5 gives 64.
    const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (channel == Channel::Music) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(effectsSlot, level);
    }
}

} // namespace kelvo
