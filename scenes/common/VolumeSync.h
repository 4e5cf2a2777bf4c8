#pragma once

#include "scenes/common/Context.h"

namespace kelvo {

/// Keeps both channels at the volume that `musicState` calls for, on every frame while it exists.
class VolumeSync {
public:
    explicit VolumeSync(Context& context);

    /// Sets the volumes now.
    static void apply(Context& context);

private:
    Timer listener;
};

} // namespace kelvo
