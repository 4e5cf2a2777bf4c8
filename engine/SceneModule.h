#pragma once

#include "engine/display/Group.h"

namespace kelvo {

/// One visit of one screen. Its constructor builds everything that it shows into `sceneGroup`.
class SceneModule {
public:
    SceneModule() = default;
    SceneModule(const SceneModule&) = delete;
    SceneModule& operator=(const SceneModule&) = delete;
    virtual ~SceneModule() { sceneGroup->removeSelf(); }

    /// Ends what the visit has running. It is called once, before the next scene is built;
    /// the visit's picture may stay on screen for the length of a fade.
    virtual void clean() {}

    const std::shared_ptr<Group> sceneGroup = std::make_shared<Group>();
};

} // namespace kelvo
