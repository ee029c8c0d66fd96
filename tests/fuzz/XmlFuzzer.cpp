// Any bytes give a tree that is safe to walk.
#include "gui/framework/XmlAttributes.h"
#include "tests/fuzz/Fuzzer.h"

namespace sonadrift::test {

namespace {

void walk(const XmlNode& node, std::size_t depth) {
    // The root counts as depth 1. The bound also limits this function's own recursion.
    require(depth <= maxXmlDepth, "a tree's depth is bounded");
    getAttributeInt(node.attributes, "x");
    getAttributeHex(node.attributes, "y");
    getAttributeBool(node.attributes, "hide");

    for (const XmlNode* child = node.firstChild; child; child = child->nextInOrder) {
        require(child->parent == &node, "a child knows its parent");
        require(!child->nextWithSameName || child->nextWithSameName->name == child->name, "namesakes are linked");
        walk(*child, depth + 1);
    }
}

} // namespace

void fuzz(std::string_view bytes) {
    // The tree is a temporary that lives until the whole walk has returned. It is dereferenced
    // unchecked, so parseXml must give a root even for empty input.
    walk(*parseXml(bytes), 1);
}

} // namespace sonadrift::test
