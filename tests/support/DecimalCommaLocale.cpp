/*
 * Switches the whole process to a locale with a decimal comma, and back by its saved name.
 */
#include "tests/support/DecimalCommaLocale.h"

#include <clocale>
#include <stdexcept>

namespace sonadrift::test {

// The name is copied at once, as a later setlocale() may overwrite the string it returned.
DecimalCommaLocale::DecimalCommaLocale() : previous(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE", "German"}) {
        if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',')
            return;
    }
    throw std::runtime_error("no locale with decimal commas: run the test through tools/isolated");
}

DecimalCommaLocale::~DecimalCommaLocale() {
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace sonadrift::test
