// The reader of the interface description: a small, forgiving XML parser and the tree it makes.
// It never gives up without a result. The first error stops it, and the tree holds what was read until then.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonadrift {

// A value written without quotes is not taken for one: x=18 reads as the two attributes "x" and "18", both empty.
// The getters in XmlAttributes.h pair them up again.
struct XmlAttribute {
    std::string name;
    std::string value;
};

using XmlAttributes = std::vector<XmlAttribute>;

// One element. Its links lend: every node belongs to the root.
struct XmlNode {
    XmlNode() = default;
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    std::string name;
    XmlAttributes attributes;
    std::string content;    // The text between its tags, with the child elements cut out.
    std::size_t offset = 0; // Where in its parent's content it stood.

    const XmlNode* parent = nullptr;
    const XmlNode* firstChild = nullptr;
    const XmlNode* nextInOrder = nullptr;
    const XmlNode* nextWithSameName = nullptr;
    const XmlNode* nextWithOtherName = nullptr; // Kept on the first sibling of each name only.
};

template <class Value>
using XmlTable = std::map<std::string, Value, std::less<>>;

using XmlEntities = XmlTable<std::string>;

struct XmlAttributeDefault {
    std::optional<std::string> value;
    bool isCharacterData = true; // Values of any other type have their spaces tidied.
};

struct XmlInstruction {
    std::string data;
    bool followsRootTag = false;
};

// The document element, and what the document declares around it.
struct XmlRoot : XmlNode {
    std::deque<XmlNode> descendants; // Flat, so that no shape of tree makes freeing it recurse.
    XmlEntities entities;
    XmlTable<XmlTable<XmlAttributeDefault>> attributeDefaults; // By element, then by attribute.
    XmlTable<std::vector<XmlInstruction>> instructions;        // By target.
    bool standalone = false;
    std::string error; // Empty unless the parse was stopped.
};

// Whoever walks a tree may recurse, because none is deeper than this.
constexpr std::size_t maxXmlDepth = 256;

// Reads UTF-8, or UTF-16 behind a byte-order mark, up to the first NUL. Never answers null.
// Time and memory stay proportional to the length of the text, whatever it holds.
std::unique_ptr<XmlRoot> parseXml(std::string_view text);

} // namespace sonadrift
