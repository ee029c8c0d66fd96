#include "platform/os/Resources.h"

#include "platform/os/linux/ResourceTable.h"

#include <string>

namespace sonadrift::os {

std::string_view findResource(std::string_view type, std::string_view name) {
    for (const ResourceEntry* entry = sonadriftResources; entry && entry->type; ++entry) {
        if (entry->type == type && entry->name == name)
            return {entry->begin, entry->end};
    }
    return {};
}

std::string_view findResource(std::string_view type, int number) {
    return findResource(type, std::to_string(number));
}

} // namespace sonadrift::os
