#pragma once

#include "engine/Engine.h"
#include "engine/host/Advertising.h"

namespace kelvo::test {

/// One picture or line of text as a frame showed it, in content coordinates.
struct Drawn {
    std::string name; ///< The picture's file, or the text.
    Point centre;
    Size size; ///< Before scaling.
    Scale scale = 1;
    double rotation = 0; ///< From -180 to 180.
    double alpha = 1;
    Rect seen;   ///< Around the visible pixels.
    Rect source; ///< The part of the picture.
    Font font;   ///< Nameless for a picture.
    Color color;
};

/// Records what is drawn. Its textures have the size and the visible bounds of the real pictures.
struct RecordingGraphics final : Graphics {
    std::unique_ptr<Texture> loadTexture(const std::string& file, bool doubleResolution) override;
    /// Half the font's size for each byte.
    double textWidth(const std::string& text, const Font& font) override;
    void drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                     const Placement& placement) override;
    void drawText(const std::string& text, const Font& font, Color color, const Placement& placement) override;
    void drawRectangle(const Rect&, const Fill&, const Placement&) override {}

    long liveTextures() const { return token.use_count() - 1; }

    std::vector<Drawn> frame;
    bool askedForDoubleResolution = false;
    std::shared_ptr<int> token = std::make_shared<int>();
};

struct RecordingMixer final : Mixer {
    std::unique_ptr<Sound> load(Channel channel, const std::string& file) override;
    void play(Channel channel, const Sound& sound) override;
    void stop(Channel channel) override { playing.erase(channel); }
    void setVolume(Channel channel, double volume) override { volumes[channel] = volume; }

    long liveSounds() const { return token.use_count() - 1; }

    std::vector<std::string> heard; ///< What was started at a volume above 0.
    std::map<Channel, std::string> playing;
    std::map<Channel, double> volumes{{Channel::Music, 1}, {Channel::Effects, 1}};
    std::shared_ptr<int> token = std::make_shared<int>();
};

struct MemoryFiles final : Files {
    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& content) override { contents[name] = content; }

    std::map<std::string, std::string> contents;
};

struct FakeSystem final : System {
    void hideStatusBar() override { isStatusBarHidden = true; }
    void openUrl(const std::string& address) override { openedUrls.push_back(address); }
    bool canConnect(const std::string&, std::uint16_t) override { return isOnline; }

    bool isStatusBarHidden = false;
    bool isOnline = false;
    std::vector<std::string> openedUrls;
};

struct RecordingBanners final : BannerService {
    void init(const std::string&, const std::string& identifier, const ResultListener&) override;
    void show(const std::string& kind, Point position) override;
    void hide() override { calls.emplace_back("hide"); }

    std::vector<std::string> calls; ///< Such as "init ID" and "banner at 0,960".
};

/// A pop-up service that reports only what a test makes it report.
struct ScriptedPopups final : PopupService {
    void start(const ApplicationIds&) override { ++starts; }
    std::unique_ptr<Popup> createPopup(Listener listener, const PlacementIds&) override;

    /// Whether a pop-up has been asked to show and has not been withdrawn.
    bool isShowing() const { return !showing.expired(); }

    bool givesPopup = true;
    std::vector<PopupReport> reportsAtOnce; ///< Made before `createPopup` returns.
    int starts = 0;
    std::vector<Listener> listeners; ///< Of every pop-up so far.
    std::weak_ptr<int> showing;
};

} // namespace kelvo::test
