#pragma once

#include "engine/SceneModule.h"
#include "engine/Time.h"

#include <map>
#include <optional>

namespace kelvo {

enum class SceneEffect { None, Fade };

/// Shows one scene at a time.
///
/// A change is carried out later in the frame, so a scene is never destroyed inside its own callback.
/// From the request to the end of the fade, no touch reaches either scene.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<SceneModule>()>;

    explicit SceneManager(const Rect& screenBounds);

    void add(const std::string& sceneName, Factory factory);
    /// Asking for the scene on show builds a fresh visit of it.
    void changeScene(const std::string& sceneName, SceneEffect effect = SceneEffect::None);

    bool isChangePending() const { return request.has_value(); }
    /// Empty before the first scene is built.
    const std::string& currentName() const { return name; }

    /// Moves a fade on, and carries out the change that was asked for.
    void advance(Duration elapsed);

    /// Holds the scenes; nothing is seen until it is put on the stage.
    const std::shared_ptr<Group> view = std::make_shared<Group>();

private:
    struct Request {
        std::string name;
        SceneEffect effect;
    };

    void enter(const Request& next);
    void fade(Duration elapsed);

    std::map<std::string, Factory> factories;
    std::optional<Request> request;
    std::string name;
    std::unique_ptr<SceneModule> current;
    std::unique_ptr<SceneModule> fadingOut;
    Duration fadeElapsed{};
    std::shared_ptr<DisplayObject> shield;
};

} // namespace kelvo
