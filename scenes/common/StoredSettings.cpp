/*
 * Binds the stored settings to their names and turns the language text into an enum.
 */
#include "scenes/common/StoredSettings.h"

namespace kelvo {

StoredSettings::StoredSettings(Files& files)
    : language(files, "language"), soundEnabler(files, "soundEnabler"), mode(files, "mode"),
      bottleSelect(files, "bottleSelect"), timesRun(files, "settings.json", "timesRun") {}

// The match is exact: "russian" gives Russian, while "Russian" or a language never stored gives
// nothing.
std::optional<Language> StoredSettings::knownLanguage() const {
    const auto stored = language.get();
    if (stored == "english") {
        return Language::English;
    }
    if (stored == "russian") {
        return Language::Russian;
    }
    return std::nullopt;
}

} // namespace kelvo
