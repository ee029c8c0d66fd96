#include "platform/os/Folders.h"

#include "platform/os/Files.h"
#include "platform/os/Seam.h"
#include "platform/os/Settings.h"

namespace sonadrift::os {

std::filesystem::path installFolder() {
    const auto chosen = readSetting("Path");
    return chosen ? pathFromUtf8(*chosen) : usualInstallFolder();
}

} // namespace sonadrift::os
