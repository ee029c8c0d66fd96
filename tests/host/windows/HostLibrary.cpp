// A library of a host's own, loaded before the module, so that the system detaches it after the module as the process
// ends. What it was given to do then, it does at its detach, as a host's engine in a library of its own may.
#include <windows.h>

namespace {

void (*atDetach)() = nullptr;

} // namespace

extern "C" {

__declspec(dllexport) void doAtDetach(void (*action)()) {
    atDetach = action;
}

BOOL WINAPI DllMain(HINSTANCE /*library*/, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_DETACH && atDetach)
        atDetach();
    return TRUE;
}
}
