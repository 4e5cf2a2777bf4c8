/*
 * Counts a run in the stored settings and shows an alert at one exact count, if the language is
 * known. The new count is saved before either test, so a run without an alert still counts. The
 * alert's answer arrives later through a callback, which may open the store page or rewind the
 * count.
 */
#include "scenes/front/rateMe.h"

#include "scenes/common/StoredSettings.h"

#include <limits>

namespace kelvo {
namespace {

constexpr WholeNumber promptedEntry = 20;
constexpr int rateButton = 1;
constexpr int remindLaterButton = 3;

Alert promptIn(Language language) {
    if (language == Language::Russian) {
        return {"Понравилась игра?",
                "Оцените приложение в AppStore и поддержите проект и дальнешую его разработку!",
                {"OK", "Нет, спасибо", "Напомнить позже"}};
    }
    return {"Like this game?",
            "Please rate this app to help support future development!",
            {"OK", "No Thanks", "Remind later"}};
}

} // namespace

void appRun(Context& context) {
    StoredSettings stored(context.engine.host.files);
    WholeNumber timesRun = stored.timesRun.get().value_or(0);
    if (timesRun < std::numeric_limits<WholeNumber>::max()) {
        ++timesRun;
    }
    stored.timesRun.set(timesRun);

    const auto language = stored.knownLanguage();
    // The test is for equality, so a count that has moved on to 21 stays silent.
    if (timesRun != promptedEntry || !language) {
        return;
    }
    // The callback keeps its own copy of the settings, as it can run after this function has
    // returned.
    context.engine.alerts.show(promptIn(*language), [&context, stored](std::optional<int> clicked) mutable {
        if (clicked == rateButton) {
            context.engine.host.system.openUrl(context.settings.storePage);
        } else if (clicked == remindLaterButton) {
            // From 1, nineteen more runs lead to 20 again.
            stored.timesRun.set(1);
        }
    });
}

} // namespace kelvo
