// What the XML parser does to text: line ends, character and entity references, spacing, and UTF-16.
#pragma once

#include "gui/framework/Xml.h"

#include <algorithm>

namespace sonadrift {

enum class XmlTextMode {
    content,
    attribute,      // Every kind of spacing becomes a space.
    tokenAttribute, // The same, and runs of spaces are tidied.
    entityValue,    // References to parameter entities are replaced, those to other entities kept.
    verbatim,       // Nothing but the line ends changes.
};

// How much replacement text one document may still have looked at. A few nested entities can stand for gigabytes, or
// for themselves, so all work on them is paid for from here.
class XmlExpansionBudget {
public:
    explicit XmlExpansionBudget(std::size_t bytes) : bytesLeft(bytes) {}

    bool isSpent() const { return bytesLeft == 0; }

    bool payFor(std::string_view replacement) {
        bytesLeft -= std::min(bytesLeft, replacement.size() + 1);
        return !isSpent();
    }

private:
    std::size_t bytesLeft;
};

// A reference that is invalid, unknown or beyond the budget stays as written.
std::string decodeXmlText(std::string_view text, const XmlEntities& entities, XmlTextMode mode,
                          XmlExpansionBudget& budget);

// Whether the value leads back to the named entity, by itself or through the known ones.
bool isXmlEntityCircular(std::string_view name, std::string_view value, const XmlEntities& entities,
                         XmlExpansionBudget& budget);

bool startsWithUtf16Mark(std::string_view text);
std::string convertUtf16ToUtf8(std::string_view markedText);

} // namespace sonadrift
