// What a module supplies for its three exports to call. Those differ by system: see ModuleExports.cpp on each side.
#pragma once

#include "platform/vst3/Factory.h"

namespace sonadrift::vst3 {

// [any thread] A host may call the pair several times in one process, or never.
bool InitModule() noexcept;
bool DeinitModule() noexcept;

IPluginFactory* acquireFactory() noexcept; // [any thread] Hands the caller a reference, or answers null.

} // namespace sonadrift::vst3
