/*
 * Builds JSON trees in memory, searches them and takes them apart. A container owns its children:
 * the add functions move an item in and answer a borrowed pointer to it, and detaching moves it
 * out again. Object lookups scan the children in order through compareNoCase, so their cost grows
 * with the number of members.
 */
#include "framework/JSON.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace sonadrift {

namespace {

JSONTree createNode(JSONType type) {
    auto node = std::make_unique<JSONNode>();
    node->type = type;
    return node;
}

int loweredByteAt(std::string_view text, std::size_t position) {
    // Past its end a text reads as 0, so a shorter text sorts before a longer one that begins with
    // it: "ab" against "abc" gives 0 - 99.
    const int byte = position < text.size() ? static_cast<unsigned char>(text[position]) : 0;
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

} // namespace

JSONTree createJSONObject() {
    return createNode(kJSONObject);
}

JSONTree createJSONArray() {
    return createNode(kJSONArray);
}

JSONTree createJSONString(std::string_view text) {
    JSONTree node = createNode(kJSONString);
    node->text = text;
    return node;
}

JSONTree createJSONNumber(double value) {
    using Limits = std::numeric_limits<int>;
    JSONTree node = createNode(kJSONNumber);
    node->numberValue = value;
    // Converting a double that does not fit an int is undefined, so the range is tested first.
    // 2147483647.5 passes and becomes 2147483647; not a number fails both tests and gets INT_MIN.
    node->intValue = value >= Limits::min() && value < Limits::max() + 1.0 ? static_cast<int>(value) : Limits::min();
    return node;
}

JSONNode* addJSONArrayItem(JSONNode& array, JSONTree item) {
    return item ? array.children.emplace_back(std::move(item)).get() : nullptr;
}

JSONNode* addJSONObjectItem(JSONNode& object, std::string_view key, JSONTree item) {
    if (item)
        item->key = key;
    return addJSONArrayItem(object, std::move(item));
}

const JSONNode* getJSONObjectItem(const JSONNode* object, std::string_view key) {
    if (!object || object->type != kJSONObject)
        return nullptr;
    // The first of several equal keys wins. The sizes must match too, since compareNoCase alone
    // finds "a" equal to "a" with a NUL behind it.
    const auto member = std::ranges::find_if(object->children, [key](const JSONTree& child) {
        return child->key.size() == key.size() && compareNoCase(child->key, key) == 0;
    });
    return member == object->children.end() ? nullptr : member->get();
}

JSONNode* getJSONObjectItem(JSONNode* object, std::string_view key) {
    // The cast to const picks the other overload; without it this one would call itself forever.
    return const_cast<JSONNode*>(getJSONObjectItem(static_cast<const JSONNode*>(object), key));
}

const JSONNode* getJSONString(const JSONNode* object, std::string_view key) {
    const JSONNode* member = getJSONObjectItem(object, key);
    return member && member->type == kJSONString ? member : nullptr;
}

const JSONNode* getJSONArrayItem(const JSONNode* array, int index) {
    return index >= 0 && index < getJSONArraySize(array) ? array->children[index].get() : nullptr;
}

int getJSONArraySize(const JSONNode* array) {
    return array ? static_cast<int>(array->children.size()) : 0;
}

JSONTree detachFirstJSONItem(JSONNode& container) {
    if (container.children.empty())
        return nullptr;
    JSONTree first = std::move(container.children.front());
    container.children.erase(container.children.begin());
    return first;
}

int compareNoCase(std::string_view first, std::string_view second) {
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (const int difference = loweredByteAt(first, i) - loweredByteAt(second, i))
            return difference;
    }
    return 0;
}

} // namespace sonadrift
