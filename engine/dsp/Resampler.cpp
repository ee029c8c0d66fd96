#include "engine/dsp/Resampler.h"

namespace sonadrift {

Resampler::Resampler() {
    static const Table sharedTable = buildTable();
    resampleTable = &sharedTable;
}

Resampler::Table Resampler::buildTable() {
    Table table;
    for (int entry = 0; entry < taps * sincPhases; ++entry)
        table[entry] = windowedSinc(entry, taps);
    table.back() = table.front();
    return table;
}

} // namespace sonadrift
