/*
 * Recognises sounds in a raw recording of the game's output by comparing its samples with the
 * decoded files. The start of the music is found first; with it the music can be subtracted, which
 * uncovers an effect played over it.
 */
#include "tests/window/Recording.h"

#include "platform/sdl.h"
#include "tests/support/TempDirectory.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <span>

namespace kelvo::test {
namespace {

// Counts samples of both channels, so this is 2048 moments, about 46ms at 44100 Hz.
constexpr std::ptrdiff_t excerpt = 4096;

bool isAlike(std::int16_t one, std::int16_t other) {
    return std::abs(one - other) <= 3;
}

} // namespace

Recording::Samples Recording::recorded() const {
    const std::string bytes = contentOf(file);
    // A moment takes 4 bytes, two for each channel. An incomplete one at the end is dropped: 4103
    // bytes give 2050 samples.
    Samples samples(bytes.size() / 4 * 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

const Recording::Samples& Recording::atGameVolume(const std::string& sound) {
    Samples& samples = decoded[sound];
    if (samples.empty()) {
        // These are destroyed in reverse order: the chunk is freed first, then the device closed,
        // and SDL shut down last.
        const sdl::Shutdown<SDL_Quit> library;
        const sdl::Shutdown<Mix_Quit> decoders;
        const sdl::Shutdown<Mix_CloseAudio> device;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The final 0 allows no other format, so the file is converted to exactly the layout of
        // the recording.
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0);
        const sdl::Owner<Mix_Chunk, Mix_FreeChunk> chunk(
            sdl::require(Mix_LoadWAV((KELVO_ASSETS "/sounds/" + sound).c_str()), sound));
        for (const auto sample :
             std::span(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 2)) {
            samples.push_back(static_cast<std::int16_t>(sample * 3 / 4));
        }
    }
    return samples;
}

std::optional<std::ptrdiff_t> Recording::startOf(const std::string& music) {
    const Samples& piece = atGameVolume(music);
    const Samples heard = recorded();
    if (std::ssize(heard) < excerpt) {
        return std::nullopt;
    }
    // The newest samples are sought in the piece. An excerpt that spans the loop's seam is not
    // found.
    const auto found = std::search(piece.begin(), piece.end(), heard.end() - excerpt, heard.end(), isAlike);
    if (found == piece.end()) {
        return std::nullopt;
    }
    // The same for every pass of the loop.
    return (std::ssize(heard) - excerpt - (found - piece.begin())) % std::ssize(piece);
}

bool Recording::hasEffect(const std::string& effect, const std::string& music, std::ptrdiff_t musicStart) {
    const Samples& piece = atGameVolume(music);
    const Samples& wanted = atGameVolume(effect);
    Samples rest = recorded();
    rest.erase(rest.begin(), rest.begin() + musicStart);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // The index wraps because the music loops.
        rest[i] = static_cast<std::int16_t>(rest[i] - piece[i % piece.size()]);
    }
    return std::search(rest.begin(), rest.end(), wanted.begin(), wanted.begin() + excerpt, isAlike) !=
           rest.end();
}

bool Recording::isSilent() const {
    const Samples heard = recorded();
    // An empty recording proves nothing and is not called silent.
    return !heard.empty() && std::ranges::count(heard, 0) == std::ssize(heard);
}

} // namespace kelvo::test
