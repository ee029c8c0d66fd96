/*
 * Finds an attribute by name and converts its text for the typed getters. They all go through
 * getAttribute and hand an empty text to the conversion when it finds nothing.
 */
#include "gui/framework/XmlAttributes.h"

#include "framework/JSON.h"
#include "framework/NumberText.h"

namespace sonadrift {

// The answer is a view into the attributes and must not outlive them.
std::optional<std::string_view> getAttribute(const XmlAttributes& attributes, std::string_view name) {
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
        const auto next = std::next(attribute);
        // Two empty values in a row count as a name and its value: x=18 is stored as "x" and "18",
        // so x reads as "18".
        const bool unquoted = attribute->value.empty() && next != attributes.end() && next->value.empty();
        if (compareNoCase(attribute->name, name) == 0)
            return unquoted ? next->name : attribute->value;
        // Steps over the value too, so that it is not mistaken for a name.
        if (unquoted)
            attribute = next;
    }
    return std::nullopt;
}

int getAttributeInt(const XmlAttributes& attributes, std::string_view name) {
    return parseInteger(getAttribute(attributes, name).value_or(""));
}

int getAttributeHex(const XmlAttributes& attributes, std::string_view name) {
    return static_cast<int>(parseHex(getAttribute(attributes, name).value_or("")));
}

bool getAttributeBool(const XmlAttributes& attributes, std::string_view name) {
    const std::string_view text = getAttribute(attributes, name).value_or("");
    return compareNoCase(text, "true") == 0 || parseInteger(text) != 0;
}

std::shared_ptr<CDIB> getDIBAttribute(const XmlAttributes& attributes, std::string_view name) {
    return getCachedBitmap(getAttributeInt(attributes, name));
}

} // namespace sonadrift
