/*
 * Measures the content area and classifies the device once per scene, then makes centred or placed
 * images from those measurements.
 */
#include "scenes/common/Scene.h"

namespace kelvo {

// The initialisers run in the order of declaration: `deviceClass` and the sizes read `context` and
// `engine`, so those two must stay declared first.
Scene::Scene(Context& gameContext)
    : context(gameContext), engine(context.engine), screenW(engine.screen.content.width),
      screenH(engine.screen.content.height), deviceClass(classify(engine.host.device, context.isTall)) {}

std::shared_ptr<Image> Scene::newImage(const std::string& file, Size size, Point position) const {
    auto image = std::make_shared<Image>(engine.loadTexture(file), size);
    image->moveTo(position);
    return image;
}

std::shared_ptr<Image> Scene::newFullImage(const std::string& file) const {
    return newImage(file, {screenW, screenH}, centre());
}

} // namespace kelvo
