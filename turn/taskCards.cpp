/*
 * Turns each text of a deck into a hidden group of black lines and adds the groups in deck order,
 * which lets Turn find a card by its number.
 */
#include "turn/taskCards.h"

#include "engine/display/Text.h"
#include "scenes/common/gameFont.h"
#include "turn/textUtil.h"

namespace kelvo {

void buildTaskCards(const TaskDeck& deck, Group& cardGroup, Point position) {
    for (const auto& card : deck) {
        const auto taskCard = newCenteredMultilineText(card.lines, gameFont, 42);
        taskCard->moveTo(position);
        taskCard->setScale(builtHiddenScale);
        taskCard->alpha = 0;
        loopGroup(*taskCard, [](DisplayObject& line) { dynamic_cast<Text&>(line).color = black; });
        cardGroup.insert(taskCard);
    }
}

} // namespace kelvo
