#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace kelvo {

/// The text of a card: one to five lines in UTF-8, shown exactly as they are written.
struct CardText {
    // A plain vector of strings would take {"two", "lines"} for a pair of iterators.
    CardText(std::initializer_list<const char*> cardLines) : lines(cardLines.begin(), cardLines.end()) {}

    std::vector<std::string> lines;
};

/// The cards of one mode in one language. A card's number is its place, counted from 1.
using TaskDeck = std::vector<CardText>;

} // namespace kelvo
