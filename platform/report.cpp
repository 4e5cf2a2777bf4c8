/*
 * Prints a fault to stderr on one line with the program's prefix.
 */
#include "platform/report.h"

#include <iostream>

namespace kelvo {

void report(std::string_view fault) {
    std::cerr << "kelvo: " << fault << '\n';
}

} // namespace kelvo
