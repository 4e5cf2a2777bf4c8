#pragma once

#include "engine/Engine.h"
#include "platform/HostOptions.h"

namespace kelvo {

/// A window, sound and files on SDL2, and the loop that runs an engine on them. It must outlive that engine.
/// The assets are looked for beside the program. Throws when there is no display or an asset is missing.
class SdlHost {
public:
    SdlHost(const HostOptions& options, const std::string& font);
    ~SdlHost();

    Host host();

    /// Runs frames at the engine's rate until the player closes the window.
    void run(Engine& engine);
    /// Input, the engine's step, and drawing. Returns false when the player has closed the window.
    bool runFrame(Engine& engine, Duration elapsed);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace kelvo
