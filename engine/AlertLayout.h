#pragma once

#include "engine/Alert.h"
#include "engine/display/Group.h"

namespace kelvo {

/// What an alert looks like: a panel, centred on its own origin, and the buttons on it in their order.
struct AlertLayout {
    std::shared_ptr<Group> panel;
    DisplayObject::List buttons;
};

AlertLayout layOut(const Alert& alert, const std::string& fontName, Graphics& graphics);

} // namespace kelvo
