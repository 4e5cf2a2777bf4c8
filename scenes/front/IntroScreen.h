#pragma once

#include "scenes/common/Scene.h"

namespace kelvo {

/// The splash: shows the launch picture, then fades to the title.
class IntroScreen final : public Scene {
public:
    explicit IntroScreen(Context& gameContext);

private:
    Timer wayOut;
};

} // namespace kelvo
