// Brings banks and presets into an instance with what any host has: the state and the list of programs.
#pragma once

#include "tools/host/Instance.h"

#include <filesystem>

namespace sonadrift::host {

void loadBank(const Instance& instance, const std::filesystem::path& file);

// The choice is a program's name, its number counted from 1, or a preset file. Answers the name of what it chose.
std::string choosePreset(Instance& instance, const std::string& choice);

} // namespace sonadrift::host
