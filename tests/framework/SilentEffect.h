// The framework's effect with no sound added.
#pragma once

#include "framework/PlugBaseJSON.h"

namespace sonadrift::test {

class SilentEffect : public PlugBaseJSON {
public:
    explicit SilentEffect(AudioMasterCallback audioMaster = nullptr) : PlugBaseJSON(audioMaster) {}

private:
    void doProcessReplacing(const float* const*, float* const*, int, bool) override {}
    void doProcessDoubleReplacing(const double* const*, double* const*, int, bool) override {}
};

} // namespace sonadrift::test
