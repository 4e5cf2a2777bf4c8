/*
 * Gives the three modes the same config() signature, told apart only by their namespaces.
 */
#pragma once

#include "scenes/common/StoredSettings.h"
#include "turn/ModeConfig.h"

namespace kelvo {

namespace drinking {
ModeConfig config(Language language);
}

namespace kiss {
ModeConfig config(Language language);
}

namespace crazy {
ModeConfig config(Language language);
}

} // namespace kelvo
