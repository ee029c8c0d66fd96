/*
 * Loads a bundle's shared object with dlopen, under a Library handle that gives the reference back
 * through unload, and calls the exports found in it.
 */
#include "tools/host/Module.h"

#include <dlfcn.h>

namespace sonadrift::host {

namespace {

std::filesystem::path libraryIn(const std::filesystem::path& bundle) {
    // Gain.bundle leads to Gain.bundle/Contents/x86_64-linux/Gain.so; if the bundle is a symlink,
    // its target's name counts.
    const auto folder = std::filesystem::weakly_canonical(bundle);
    return folder / "Contents/x86_64-linux" / folder.filename().replace_extension(".so");
}

void unload(void* library) {
    dlclose(library);
}

} // namespace

Module::Library Module::load(const std::filesystem::path& bundle) {
    Library loaded(dlopen(libraryIn(bundle).c_str(), RTLD_NOW | RTLD_LOCAL), unload);
    if (!loaded)
        throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
    return loaded;
}

bool Module::isInMemory(const std::filesystem::path& bundle) {
    // RTLD_NOLOAD loads nothing, but a hit still adds a reference, which the temporary Library
    // drops again.
    return Library(dlopen(libraryIn(bundle).c_str(), RTLD_NOW | RTLD_NOLOAD), unload) != nullptr;
}

void* Module::findExport(const char* name) const {
    return dlsym(library.get(), name);
}

bool Module::callEntry() const {
    return exported<bool(void*)>("ModuleEntry")(library.get());
}

void Module::callExit() const {
    exported<bool()>("ModuleExit")();
}

} // namespace sonadrift::host
