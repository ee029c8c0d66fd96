// The three functions that a Linux host looks for. ModuleExports.map keeps every other symbol inside.
#include "platform/vst3/Module.h"

using namespace sonadrift::vst3;

extern "C" {

[[gnu::visibility("default")]] bool ModuleEntry(void* /*libraryHandle*/) {
    return InitModule();
}

[[gnu::visibility("default")]] bool ModuleExit() {
    return DeinitModule();
}

[[gnu::visibility("default")]] IPluginFactory* GetPluginFactory() {
    return acquireFactory();
}
}
