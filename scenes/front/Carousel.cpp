/*
 * Ties a stored number to a stack of pictures: a step changes the box, and the alphas then follow
 * it.
 */
#include "scenes/front/Carousel.h"

namespace kelvo {

Carousel::Carousel(Box<WholeNumber>& storedChoice, const DisplayObject::List& pictures) : box(storedChoice) {
    view->insert(pictures);
    showChoice();
}

// An empty box compares as less than 1, so it gives nothing as well.
std::optional<WholeNumber> Carousel::choice() const {
    const auto value = box.get();
    return value >= 1 && value <= count() ? value : std::nullopt;
}

// With 14 pictures, a right step takes 14 to 1 and a left step takes 1 to 14.
bool Carousel::step(Step direction) {
    const bool isRight = direction == Step::Right;
    const WholeNumber first = isRight ? 1 : count();
    const WholeNumber last = isRight ? count() : 1;
    const auto stride = static_cast<WholeNumber>(direction);

    if (const auto current = choice()) {
        box.set(current == last ? first : *current + stride);
        showChoice();
        return true;
    }
    // With 14 pictures, a stored 15 and a right step, or 0 and a left step, re-enter at 1 or 14.
    // The result is still false, as no picture changes.
    if (box.get() == last + stride) {
        box.set(first);
    }
    return false;
}

void Carousel::showChoice() {
    const auto chosen = choice();
    for (WholeNumber index = 1; const auto& picture : view->members()) {
        picture->alpha = index++ == chosen ? 1 : 0;
    }
}

} // namespace kelvo
