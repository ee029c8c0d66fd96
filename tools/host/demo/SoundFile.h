// Where the demo's sound comes from and where it goes.
#pragma once

#include "tools/host/Instance.h"

#include <filesystem>

namespace sonadrift::host {

struct Recording {
    Sound sound;
    int rateHz = 0;

    std::size_t frames() const { return sound.front().size(); }
};

Recording readSoundFile(const std::filesystem::path& file); // Mono or stereo, in any common format.
void writeWavFile(const std::filesystem::path& file, const Recording& recording); // In floating point: nothing clips.

Recording synthesiseDemo(); // Four bars of plucked notes at 120 beats a minute, with rests for the echoes.

} // namespace sonadrift::host
