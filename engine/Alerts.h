#pragma once

#include "engine/Alert.h"
#include "engine/display/Group.h"

namespace kelvo {

class TouchRouter;

/// Shows alerts above everything else. An alert takes all touches, but the game beneath goes on.
class Alerts {
public:
    Alerts(const Rect& screenBounds, std::string font, Graphics& hostGraphics, TouchRouter& touchRouter);

    /// Returns at once, having cancelled the touches under way. An alert can outlast the scene that
    /// showed it, so the listener must not refer to that scene.
    void show(const Alert& alert, Alert::Listener listener = {});
    /// Closes the topmost alert, if there is one, with no button clicked.
    void dismiss() { close(std::nullopt); }

    const std::shared_ptr<Group> view = std::make_shared<Group>();

private:
    void close(std::optional<int> clicked);

    Rect screen;
    std::string fontName;
    Graphics& graphics;
    TouchRouter& touches;
    std::vector<Alert::Listener> listeners; ///< One for each member of the view.
};

} // namespace kelvo
