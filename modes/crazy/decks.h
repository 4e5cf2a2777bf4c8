/*
 * Declares the two decks between which this mode's config() chooses by language.
 */
#pragma once

#include "turn/TaskDeck.h"

namespace kelvo::crazy {

TaskDeck deckEnglish();
TaskDeck deckRussian();

} // namespace kelvo::crazy
