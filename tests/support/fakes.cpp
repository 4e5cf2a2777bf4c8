/*
 * Stands in for the host's graphics, mixer, files and advertisements, and writes down what the
 * game asks of them. Pictures are measured from the real assets and sounds must exist there, so a
 * wrong name fails here too. Each drawing becomes a Drawn entry, on which TestGame bases its
 * answers about the screen.
 */
#include "tests/support/fakes.h"

#include "platform/Bitmap.h"

#include <cmath>
#include <numbers>

namespace kelvo::test {
namespace {

struct FakeTexture final : Texture {
    Size size() const override { return whole; }
    Rect visibleBounds() const override { return visible; }

    std::string file;
    Size whole;
    Rect visible;
    // Shared with the recorder that loaded the texture, so its use count rises for as long as the
    // texture lives.
    std::shared_ptr<int> token;
};

struct FakeSound final : Sound {
    std::string file;
    std::shared_ptr<int> token;
};

struct FakePopup final : Popup {
    explicit FakePopup(ScriptedPopups& owner) : service(owner) {}
    // Passing on the token is how the service learns which popup was shown.
    void show() override { service.showing = token; }

    ScriptedPopups& service;
    std::shared_ptr<int> token = std::make_shared<int>();
};

const FakeTexture& measure(const std::string& file) {
    // Kept for the whole process, so each picture is decoded once however many games load it.
    // References into a map stay valid as it grows.
    static std::map<std::string, FakeTexture> measured;
    const auto [entry, isNew] = measured.try_emplace(file);
    if (isNew) {
        const Bitmap bitmap(KELVO_ASSETS "/images/" + file);
        entry->second.file = file;
        entry->second.whole = sdl::sizeOf(bitmap.surface->w, bitmap.surface->h);
        entry->second.visible = sdl::rectOf(bitmap.visible);
    }
    return entry->second;
}

Drawn describe(const std::string& name, const Rect& target, const Placement& placement) {
    // The images of the origin and of the two unit points reveal the transform. Taking away the
    // origin removes the shift; the lengths that remain are the scales, and the direction of the
    // first is the rotation. If (1, 0) ends up at (0, 2) from the origin, the horizontal scale is
    // 2 and the rotation 90 degrees.
    const Point origin = placement.transform(Point{0, 0});
    const Point right = placement.transform(Point{1, 0});
    const Point down = placement.transform(Point{0, 1});
    return {.name = name,
            .centre = placement.transform(target.centre()),
            .size = target.size(),
            .scale = {std::hypot(right.x - origin.x, right.y - origin.y),
                      std::hypot(down.x - origin.x, down.y - origin.y)},
            .rotation = std::atan2(right.y - origin.y, right.x - origin.x) * 180 / std::numbers::pi,
            .alpha = placement.alpha,
            .seen = placement.transform(target)};
}

} // namespace

std::unique_ptr<Texture> RecordingGraphics::loadTexture(const std::string& file, bool doubleResolution) {
    askedForDoubleResolution = doubleResolution;
    // Copies the measured entry, so that each texture can carry a token of its own.
    auto texture = std::make_unique<FakeTexture>(measure(file));
    texture->token = token;
    return texture;
}

double RecordingGraphics::textWidth(const std::string& text, const Font& font) {
    // A simple rule instead of real glyphs: four bytes at size 42 are 4 * 42 / 2 = 84 wide. Bytes
    // are counted, so a Cyrillic letter in UTF-8 counts twice.
    return static_cast<double>(text.size()) * font.size / 2;
}

void RecordingGraphics::drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                                    const Placement& placement) {
    const auto& picture = dynamic_cast<const FakeTexture&>(texture);
    Drawn& drawn = frame.emplace_back(describe(picture.file, target, placement));
    drawn.source = source;
    // Narrows the area to the visible pixels within the source. With source (0, 0, 10, 10), target
    // (0, 0, 20, 20) and visible pixels (2, 2, 4, 4), it is (4, 4, 8, 8) before the placement is
    // applied.
    drawn.seen =
        (placement.transform * Transform::mapping(source, target))(source.intersection(picture.visible));
}

void RecordingGraphics::drawText(const std::string& text, const Font& font, Color color,
                                 const Placement& placement) {
    Drawn& drawn =
        frame.emplace_back(describe(text, Rect::centredOn({}, {textWidth(text, font), font.size}), placement));
    drawn.font = font;
    drawn.color = color;
}

std::unique_ptr<Sound> RecordingMixer::load(Channel, const std::string& file) {
    if (!std::filesystem::exists(KELVO_ASSETS "/sounds/" + file)) {
        throw std::runtime_error("there is no sound " + file);
    }
    auto sound = std::make_unique<FakeSound>();
    sound->file = file;
    sound->token = token;
    return sound;
}

void RecordingMixer::play(Channel channel, const Sound& sound) {
    // The channel counts as playing even when it is silent; heard takes only what a player could
    // hear.
    playing[channel] = dynamic_cast<const FakeSound&>(sound).file;
    if (volumes[channel] > 0) {
        heard.push_back(playing[channel]);
    }
}

std::optional<std::string> MemoryFiles::read(const std::string& name) {
    return contents.contains(name) ? std::optional(contents[name]) : std::nullopt;
}

void RecordingBanners::init(const std::string&, const std::string& identifier, const ResultListener&) {
    calls.push_back("init " + identifier);
}

void RecordingBanners::show(const std::string& kind, Point position) {
    // Rounded to whole numbers, so that expectations need no fractions: 319.6 is written as 320.
    calls.push_back(kind + " at " + std::to_string(std::lround(position.x)) + "," +
                    std::to_string(std::lround(position.y)));
}

std::unique_ptr<Popup> ScriptedPopups::createPopup(Listener listener, const PlacementIds&) {
    // Runs before the listener is moved into the list, since it could not be called here
    // afterwards. The caller has no popup yet when these reports arrive.
    for (const auto report : reportsAtOnce) {
        listener(report);
    }
    listeners.push_back(std::move(listener));
    // The listener has been kept even when no popup is given.
    return givesPopup ? std::make_unique<FakePopup>(*this) : nullptr;
}

} // namespace kelvo::test
