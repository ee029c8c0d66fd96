/*
 * Gives the working set of the calling process in megabytes of a million bytes, not 1,048,576.
 */
#include "tests/stress/Memory.h"

#include <windows.h>

#include <psapi.h>

namespace sonadrift::test {

double residentMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / 1e6;
}

} // namespace sonadrift::test
