/*
 * Applies the sound switch to both channels through a repeating frame listener.
 */
#include "scenes/common/VolumeSync.h"

namespace kelvo {

// The listener keeps a reference to the context, which must therefore outlive it.
VolumeSync::VolumeSync(Context& context)
    : listener(context.engine.frameListeners.every(0ms, [&context] { apply(context); })) {}

// Sound that is off is played at volume 0, not stopped.
void VolumeSync::apply(Context& context) {
    const double volume = context.musicState ? 0.75 : 0;
    context.engine.audio.setVolume(Channel::Music, volume);
    context.engine.audio.setVolume(Channel::Effects, volume);
}

} // namespace kelvo
