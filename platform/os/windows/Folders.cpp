/*
 * Finds the folders that the module starts from, one fixed and one asked of the system.
 */
#include "platform/os/Folders.h"

#include "platform/os/Seam.h"
#include "platform/os/windows/Native.h"

#include <shlobj.h>

#include <memory>

namespace sonadrift::os {

std::filesystem::path usualInstallFolder() {
    return LR"(C:\Program Files\Quorvane\Sonadrift)";
}

std::filesystem::path desktopFolder() {
    for (const KNOWNFOLDERID& folder : {FOLDERID_Desktop, FOLDERID_Profile}) {
        wchar_t* name = nullptr;
        const HRESULT result = SHGetKnownFolderPath(folder, 0, nullptr, &name);
        // The system's string has to be freed even after a failure. On success the path is built
        // from it before the owner lets go.
        const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owner(name, CoTaskMemFree);
        if (SUCCEEDED(result))
            return name;
    }
    return {};
}

} // namespace sonadrift::os
