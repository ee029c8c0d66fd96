// The three functions that a Windows host looks for. Windows and resources find the module's handle by themselves.
#include "platform/os/ModuleWide.h"
#include "platform/vst3/Module.h"

using namespace sonadrift::vst3;

extern "C" {

__declspec(dllexport) bool InitDll() {
    sonadrift::os::moduleEntered();
    return InitModule();
}

__declspec(dllexport) bool ExitDll() {
    sonadrift::os::moduleExited();
    return DeinitModule();
}

__declspec(dllexport) IPluginFactory* GetPluginFactory() {
    return acquireFactory();
}
}
