// The three functions that a Linux host looks for. ModuleExports.map keeps every other symbol inside.
#include "platform/os/ModuleWide.h"
#include "platform/vst3/Module.h"

using namespace sonadrift::vst3;

extern "C" {

[[gnu::visibility("default")]] bool ModuleEntry(void* /*libraryHandle*/) {
    sonadrift::os::moduleEntered();
    return InitModule();
}

[[gnu::visibility("default")]] bool ModuleExit() {
    sonadrift::os::moduleExited();
    return DeinitModule();
}

[[gnu::visibility("default")]] IPluginFactory* GetPluginFactory() {
    return acquireFactory();
}
}
