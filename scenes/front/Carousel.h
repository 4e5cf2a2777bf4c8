#pragma once

#include "engine/Box.h"
#include "engine/display/Group.h"

namespace kelvo {

/// A stored choice from 1 to the number of its pictures, of which it shows the chosen one.
/// A stored value outside that range shows none, and only the two values next to the range lead back in.
class Carousel {
public:
    enum class Step { Left = -1, Right = 1 };

    Carousel(Box<WholeNumber>& storedChoice, const DisplayObject::List& pictures);

    /// Nothing when the stored value is outside the range.
    std::optional<WholeNumber> choice() const;
    /// Moves one place round the ring and stores it. Returns whether another picture is shown now.
    bool step(Step direction);

    const std::shared_ptr<Group> view = std::make_shared<Group>();

private:
    WholeNumber count() const { return std::ssize(view->members()); }
    void showChoice();

    Box<WholeNumber>& box;
};

} // namespace kelvo
