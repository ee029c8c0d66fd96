/*
 * Splits an enumeration's text into pairs of name and number, then answers look-ups both ways by
 * walking the list from the front. The shared table is parsed in full before paramNameTable first
 * hands it out, so the look-ups need no lock.
 */
#include "framework/ParamNameTable.h"

#include "framework/NumberText.h"
#include "framework/ParamId.h"
#include "platform/os/ModuleWide.h"

#include <algorithm>

namespace sonadrift {

namespace {

std::string firstWord(std::string_view text) {
    const auto isNameByte = [](unsigned char byte) { return byte > ' ' && byte < 128; };
    const auto* start = std::find_if(text.begin(), text.end(), isNameByte);
    return {start, std::find_if_not(start, text.end(), isNameByte)};
}

} // namespace

void ParamNameTable::parse(std::string_view enumeration) {
    for (int id = 0;; ++id) {
        const std::size_t comma = enumeration.find(',');
        const std::string_view item = enumeration.substr(0, comma);
        const std::size_t equals = item.find('=');
        // With "a, b=7, c" the ids are 0, 7 and 8, because the loop's own increment runs after
        // this assignment.
        if (equals != std::string_view::npos)
            id = parseInteger(item.substr(equals + 1));
        entries.push_back({firstWord(item.substr(0, equals)), id});

        if (comma == std::string_view::npos)
            return;
        enumeration.remove_prefix(comma + 1);
    }
}

int ParamNameTable::idOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? -1 : entry->id;
}

std::string_view ParamNameTable::nameOf(int id) const {
    // The view returned points into the entry's own string, so a further parse could invalidate
    // it.
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    return entry == entries.end() ? std::string_view() : entry->name;
}

const ParamNameTable& paramNameTable() {
    static const os::ModuleWide<ParamNameTable> table([] {
        ParamNameTable parsed;
        parsed.parse(paramIdText);
        return parsed;
    }());
    return *table;
}

} // namespace sonadrift
