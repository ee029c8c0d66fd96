// The three functions that a Windows host looks for, and the one that the system calls as it attaches and detaches the
// module. Windows and resources find the module's handle by themselves.
#include "platform/os/ModuleWide.h"
#include "platform/vst3/Module.h"

#include <windows.h>

using namespace sonadrift::vst3;

extern "C" {

// The system tells whether it detaches the module for an unload or for the end of the process, and it does so before
// the module's static objects are destroyed. So the entry and the exit, which a host may leave out, need not count.
BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_DETACH && reserved)
        sonadrift::os::moduleEndsWithTheProcess();
    return TRUE;
}

__declspec(dllexport) bool InitDll() {
    return InitModule();
}

__declspec(dllexport) bool ExitDll() {
    return DeinitModule();
}

__declspec(dllexport) IPluginFactory* GetPluginFactory() {
    return acquireFactory();
}
}
