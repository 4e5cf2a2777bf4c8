#pragma once

namespace kelvo {

/// The game's one font, for Latin and Cyrillic alike. assets/fonts says which face it stands for.
constexpr const char* gameFont = "Benguiat";

} // namespace kelvo
