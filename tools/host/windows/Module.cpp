/*
 * Loads a bundle's library with LoadLibraryW, under a Library handle that ends in FreeLibrary, and
 * calls the exports found in it.
 */
#include "tools/host/Module.h"

#include <windows.h>

namespace sonadrift::host {

namespace {

std::filesystem::path libraryIn(const std::filesystem::path& bundle) {
    // The library keeps the bundle's full name, extension included. LoadLibraryW needs backslashes
    // in a path, hence make_preferred.
    return std::filesystem::absolute(bundle / "Contents/x86_64-win" / bundle.filename()).make_preferred();
}

void unload(void* library) {
    FreeLibrary(static_cast<HMODULE>(library));
}

} // namespace

Module::Library Module::load(const std::filesystem::path& bundle) {
    Library loaded(LoadLibraryW(libraryIn(bundle).c_str()), unload);
    if (!loaded)
        throw std::runtime_error("cannot load the module: error " + std::to_string(GetLastError()));
    return loaded;
}

bool Module::isInMemory(const std::filesystem::path& bundle) {
    // GetModuleHandleW adds no reference, so there is nothing to release here.
    return GetModuleHandleW(libraryIn(bundle).c_str()) != nullptr;
}

void* Module::findExport(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library.get()), name));
}

bool Module::callEntry() const {
    return exported<bool()>("InitDll")();
}

void Module::callExit() const {
    exported<bool()>("ExitDll")();
}

} // namespace sonadrift::host
