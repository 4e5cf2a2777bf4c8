#pragma once

#include "engine/display/Group.h"
#include "turn/TaskDeck.h"

namespace kelvo {

/// The scale at which the cards, the dialog and the OK button wait for a visit's first draw.
constexpr double builtHiddenScale = 0.001;

/// Builds every card of the deck, hidden at `position`, so that card k is member k of the empty `cardGroup`.
void buildTaskCards(const TaskDeck& deck, Group& cardGroup, Point position);

} // namespace kelvo
