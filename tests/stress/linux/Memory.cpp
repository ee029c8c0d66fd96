/*
 * Takes the second number of /proc/self/statm, the resident pages, and converts it to megabytes; a
 * failed read gives 0.
 */
#include "tests/stress/Memory.h"

#include <unistd.h>

#include <fstream>

namespace sonadrift::test {

double residentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / 1e6;
}

} // namespace sonadrift::test
