#pragma once

#include "engine/Box.h"

namespace kelvo {

enum class Language { English, Russian };

/// Everything that the game remembers between runs.
struct StoredSettings {
    explicit StoredSettings(Files& files);

    /// Nothing when `language` holds neither of its two values.
    std::optional<Language> knownLanguage() const;

    Box<std::string> language;     ///< "english" or "russian".
    Box<std::string> soundEnabler; ///< "on" or "off".
    Box<WholeNumber> mode;         ///< 1 drinking, 2 kiss, 3 crazy.
    Box<WholeNumber> bottleSelect; ///< An index of the bottle catalogue.
    Box<WholeNumber> timesRun;     ///< The count of menu entries.
};

} // namespace kelvo
