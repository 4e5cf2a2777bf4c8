/*
 * Builds the English deck of fifty task cards for this mode. A card is a list of one to four
 * strings, and each string is one line of the task, broken by hand where the phrase allows a
 * pause. The longest line, "Have us shut our eyes,", has 22 characters, which is a useful measure
 * for new ones. Some cards reach beyond the current turn, such as 13 and 50, which last three
 * turns, or 25, which asks for another spin; the deck holds only their words and no marker for
 * such effects.
 */
#include "modes/crazy/decks.h"

namespace kelvo::crazy {

// A card's number is its place in the list, counted from 1, and the numbers in the comments are
// kept by hand. A card put in the middle shifts all later ones. The mode's draw range of 1 to 50
// is written separately in its config(), so a change in the number of cards must be made there
// too. Mind the commas within a card: two neighbouring strings without one still compile, but join
// into a single line, as "Act out" and "a whole soap opera:" would become "Act outa whole soap
// opera:".
TaskDeck deckEnglish() {
    // clang-format off
    return {
        /*  1 */ {"Be a chicken", "trying to lay", "an ostrich egg!"},
        /*  2 */ {"Play air tennis,", "lose the match", "and take it out", "on the umpire!"},
        /*  3 */ {"Act out a drunk", "sneaking home at dawn", "very, very quietly!"},
        /*  4 */ {"Sizzle like bacon!"},
        /*  5 */ {"Do an impression", "of someone famous", "stubbing a toe!"},
        /*  6 */ {"Have us shut our eyes,", "hide someone's cup", "- then help us look!"},
        /*  7 */ {"Eat a snack", "like a wary squirrel!"},
        /*  8 */ {"You're a statue -", "the player opposite", "picks your pose", "for 30 seconds!"},
        /*  9 */ {"Answer your shoe:", "it's the boss!"},
        /* 10 */ {"Mime smoking a pipe", "and deduce", "what your neighbor", "did last night!"},
        /* 11 */ {"Draw a self-portrait", "with your foot!"},
        /* 12 */ {"You're a fly.", "Rub your hands", "and bother everyone!"},
        /* 13 */ {"For the next 3 turns,", "sing your every word!"},
        /* 14 */ {"Set a world record", "in weightlifting", "with a napkin!"},
        /* 15 */ {"Tell us the silliest", "thing you believed", "as a child!"},
        /* 16 */ {"Throw a tantrum", "over the wrong spoon!"},
        /* 17 */ {"Breaking news!", "Report live", "from a hurricane", "in this very room!"},
        /* 18 */ {"Make a hat", "out of anything", "and work the catwalk!"},
        /* 19 */ {"Copy every move", "of the player", "on your left", "for one minute!"},
        /* 20 */ {"Do 5 squats,", "creaking like a door!"},
        /* 21 */ {"Wrestle a coat", "and lose badly!"},
        /* 22 */ {"Reveal who here", "would survive", "a zombie attack", "and who'd be lunch!"},
        /* 23 */ {"Evolve from amoeba", "to accountant", "in 20 seconds!"},
        /* 24 */ {"Laugh like a villain", "and reveal your plan!"},
        /* 25 */ {"That was a warm-up:", "spin again!"},
        /* 26 */ {"Skip a turn:", "you're buffering!"},
        /* 27 */ {"Swap seats", "and personalities", "with the player", "opposite you!"},
        /* 28 */ {"Write your name", "in the air", "with your hips!"},
        /* 29 */ {"Do the mating dance", "of a rare bird!"},
        /* 30 */ {"Do an impression", "of the player", "on your left/right", "waking up on Monday!"},
        /* 31 */ {"Sing a happy song", "while sobbing!"},
        /* 32 */ {"Give a guided tour", "of this room", "as an ancient ruin!"},
        /* 33 */ {"Be a washing machine!"},
        /* 34 */ {"Get a cookie", "from your forehead", "to your mouth", "with no hands!"},
        /* 35 */ {"Read any food label", "as a tragic poem!"},
        /* 36 */ {"It's not you,", "it's the bottle :(", "miss your next turn!"},
        /* 37 */ {"Be a hero:", "take the next task", "for someone else!"},
        /* 38 */ {"Drink some water", "like a giraffe!"},
        /* 39 */ {"Give a cheerful", "safety briefing", "for a plane", "made of cardboard!"},
        /* 40 */ {"Crown yourself", "and pass 3 dumb laws!"},
        /* 41 */ {"Shhh!", "You're a spy.", "Cross the room", "between the lasers!"},
        /* 42 */ {"Mime milking a cow", "that hates you!"},
        /* 43 */ {"Declare", "your love to a sock!"},
        /* 44 */ {"Act out", "a whole soap opera:", "love, betrayal", "and an evil twin!"},
        /* 45 */ {"You have 5 minutes", "to sneak a spoon", "onto someone's chair!"},
        /* 46 */ {"Goal! Celebrate it", "in slow motion!"},
        /* 47 */ {"Congratulations!", "It's a cushion!", "Show off your baby!"},
        /* 48 */ {"Draw a wanted poster", "of the player", "on your right!"},
        /* 49 */ {"Argue with your knee!"},
        /* 50 */ {"For the next 3 turns,", "quack when you laugh!"},
    };
    // clang-format on
}

} // namespace kelvo::crazy
