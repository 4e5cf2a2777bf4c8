#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kelvo {

/// Shows one banner at a time, above the scene.
class BannerService {
public:
    using ResultListener = std::function<void(bool failed)>;

    virtual ~BannerService() = default;

    virtual void init(const std::string& provider, const std::string& identifier,
                      const ResultListener& listener) = 0;
    /// Replaces the banner on show, if any. The position is in content coordinates.
    virtual void show(const std::string& kind, Point position) = 0;
    /// Does nothing when no banner is on show.
    virtual void hide() = 0;
};

/// One pop-up advertisement. Destroying it withdraws it: it leaves the screen, or never appears.
class Popup {
public:
    virtual ~Popup() = default;

    virtual void show() = 0;
};

enum class PopupReport { Received, Clicked, NotReceived, Closed };

class PopupService {
public:
    /// May be called at any time from `createPopup` on, any number of times, or never.
    using Listener = std::function<void(PopupReport)>;
    /// Keyed by the platform's name.
    using ApplicationIds = std::map<std::string, std::string>;
    struct PlacementIds {
        std::string ios;
        std::string android;
    };

    virtual ~PopupService() = default;

    virtual void start(const ApplicationIds& ids) = 0;
    /// May give nothing.
    virtual std::unique_ptr<Popup> createPopup(Listener listener, const PlacementIds& ids) = 0;
};

} // namespace kelvo
