/*
 * Looks up data built into the module, and returns an empty view if there is none.
 */
#include "platform/os/Resources.h"

#include "platform/os/windows/Native.h"

namespace sonadrift::os {

std::string_view findResource(std::string_view type, std::string_view name) {
    const HMODULE module = thisModule();
    const HRSRC resource = FindResourceW(module, wideFromUtf8(name).c_str(), wideFromUtf8(type).c_str());
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    if (!loaded)
        return {};
    // The view points into the loaded module and holds only as long as that stays loaded.
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, resource)};
}

std::string_view findResource(std::string_view type, int number) {
    // Resource numbers have 16 bits. Number 12 is looked up as "#12".
    const bool isIdentifier = number > 0 && number <= 0xFFFF;
    return isIdentifier ? findResource(type, "#" + std::to_string(number)) : std::string_view();
}

} // namespace sonadrift::os
