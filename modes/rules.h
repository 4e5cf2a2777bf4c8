/*
 * Holds the rules texts that the modes share. Being constexpr, they have internal linkage, so
 * several source files can include them without clashing.
 */
#pragma once

#include "turn/ModeConfig.h"

namespace kelvo {

// The compiler joins the pieces into one title and one body; the space that ends a piece keeps its
// last word apart from the next.
constexpr RulesAlert englishRules{
    "Rules", "This game requires at least 2 players. Game starts like this: any player spins the bottle, "
             "then other player that bottles points to should perform different tasks that appears. "
             "After player performed the task, he spins the bottle and so on."};

constexpr RulesAlert russianRules{"Правила",
                                  "В этом режиме нужно как минимум 2 игрока. "
                                  "Начинает игру любой игрок, сделав ход и прокрутив бутылочку. "
                                  "Появившееся задание выполняет тот, на кого указывает бутылка. "
                                  "После выполнения, игрок-исполнитель крутит бутылочку и игра продолжается."};

} // namespace kelvo
