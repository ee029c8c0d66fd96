// Reads an element's attributes the way that the interface description writes them: names in any letter case, and
// values with or without quotes.
#pragma once

#include "gui/framework/BitmapCache.h"
#include "gui/framework/Xml.h"

namespace sonadrift {

// An absent attribute reads as nothing, 0, false or no bitmap.
std::optional<std::string_view> getAttribute(const XmlAttributes& attributes, std::string_view name);
int getAttributeInt(const XmlAttributes& attributes, std::string_view name);
int getAttributeHex(const XmlAttributes& attributes, std::string_view name);
bool getAttributeBool(const XmlAttributes& attributes, std::string_view name);
std::shared_ptr<CDIB> getDIBAttribute(const XmlAttributes& attributes, std::string_view name);

inline std::shared_ptr<CBitmap> getBitmapAttribute(const XmlAttributes& attributes, std::string_view name) {
    return getDIBAttribute(attributes, name);
}

} // namespace sonadrift
