/*
 * Provides banners and pop-ups that are made from the game's own pictures and placed in the
 * engine's overlay. The identifiers are only checked for being present: without them a banner is
 * not shown and a pop-up reports NotReceived. start() must come before createPopup(), because a
 * pop-up's availability is fixed when it is created.
 */
#include "platform/HouseAds.h"

#include "engine/display/Button.h"
#include "engine/display/Rectangle.h"

#include <algorithm>

namespace kelvo {
namespace {

constexpr Size bannerShape{640, 60};
constexpr Size posterSize{540, 720};
constexpr Size closeButtonSize{88, 88};
// Measured from the poster's centre, whose half size is 270 by 360. The button's centre thus lies
// 35 units inside the top and right edges, and its own half size of 44 makes it stand out by 9.
constexpr Point closeButtonOnPoster{235, -325};
constexpr double backdropShade = 0.7;

class HousePopup final : public Popup {
public:
    HousePopup(Engine& gameEngine, PopupService::Listener reportListener, bool hasIdentifiers)
        : engine(gameEngine), listener(std::move(reportListener)), isAvailable(hasIdentifiers) {}
    // The button handlers hold a plain pointer to this object, so it must not be copied.
    HousePopup(const HousePopup&) = delete;
    HousePopup& operator=(const HousePopup&) = delete;
    // The overlay shares the layer, which would otherwise stay on screen with handlers that point
    // to a destroyed pop-up.
    ~HousePopup() override { layer->removeSelf(); }

    void show() override {
        if (!isAvailable) {
            listener(PopupReport::NotReceived);
            return;
        }
        const Point centre = engine.screen.centre();
        const auto poster = newButton("adPopup.png", posterSize, PopupReport::Clicked);
        poster->moveTo(centre);
        const auto closeButton = newButton("adClose.png", closeButtonSize, PopupReport::Closed);
        closeButton->moveTo({centre.x + closeButtonOnPoster.x, centre.y + closeButtonOnPoster.y});

        // The shield goes in first so that it lies beneath the poster and the close button and
        // does not take their touches.
        layer->insert({newTouchShield(engine.screen.bounds(), backdropShade), poster, closeButton});
        engine.overlay->insert(layer);
        listener(PopupReport::Received);
    }

private:
    std::shared_ptr<Button> newButton(const std::string& file, Size size, PopupReport report) {
        return std::make_shared<Button>(engine.loadTexture(file), size, engine.touches, [this, report] {
            // The layer is gone from the screen before the listener hears of the tap, whichever
            // button it was.
            layer->removeSelf();
            listener(report);
        });
    }

    Engine& engine;
    PopupService::Listener listener;
    bool isAvailable;
    std::shared_ptr<Group> layer = std::make_shared<Group>();
};

} // namespace

void HouseBanners::init(const std::string& /*provider*/, const std::string& identifier,
                        const ResultListener& listener) {
    isReady = !identifier.empty();
    // The listener is called before init() returns, and its argument means failure, hence the
    // negation.
    listener(!isReady);
}

void HouseBanners::show(const std::string& kind, Point position) {
    // This comes before the checks, so even a call that shows nothing takes the old banner away.
    hide();
    if (!isReady || kind != "banner") {
        return;
    }
    const Rect screen = engine.screen.bounds();
    // The width fills the screen and the height keeps the shape: 320 units wide gives 30 high.
    const Size size{screen.width, screen.width * bannerShape.height / bannerShape.width};
    // The position's y is the wanted top edge, held back so that the whole banner fits. On a
    // screen from 0 to 480, a banner 30 high starts at 450 at the lowest.
    const double top = std::clamp(position.y, screen.y, screen.bottom() - size.height);
    banner = std::make_shared<Image>(engine.loadTexture("adBanner.png"), size);
    banner->moveTo({screen.centre().x, top + size.height / 2});
    engine.overlay->insert(banner);
}

void HouseBanners::hide() {
    if (banner) {
        banner->removeSelf();
        banner.reset();
    }
}

void HousePopups::start(const ApplicationIds& ids) {
    const auto id = ids.find(engine.host.device.platform);
    isStarted = id != ids.end() && !id->second.empty();
}

std::unique_ptr<Popup> HousePopups::createPopup(Listener listener, const PlacementIds& ids) {
    // Any platform other than "Android" uses the iOS identifier.
    const std::string& placement = engine.host.device.platform == "Android" ? ids.android : ids.ios;
    return std::make_unique<HousePopup>(engine, std::move(listener), isStarted && !placement.empty());
}

} // namespace kelvo
