// JSON: the one reader and writer behind states, presets, banks, options and the preset browser's tree.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sonadrift {

enum JSONType { kJSONFalse, kJSONTrue, kJSONNull, kJSONNumber, kJSONString, kJSONArray, kJSONObject };

struct JSONNode;

// A node with everything below it. A node stays at its address for as long as it lives, wherever it is moved to.
using JSONTree = std::unique_ptr<JSONNode>;

// The fields that do not belong to a node's type are zero or empty.
struct JSONNode {
    JSONType type = kJSONFalse;
    int intValue = 0; // A number truncated toward zero, or INT_MIN when it does not fit; 1 for true.
    double numberValue = 0;
    std::string text;
    std::string key;                // The node's name as a member of an object. Keys may repeat.
    std::vector<JSONTree> children; // Members or elements, in document order.
};

// Stored text is outside input: these bound the stack and the memory that reading it can take.
constexpr int maxJSONDepth = 256;
constexpr int maxJSONValues = 1'000'000;

// Reads the first value of the text, which ends at its first NUL. Null when that value is malformed or beyond a limit.
JSONTree parseJSON(std::string_view text);

enum class JSONLayout { compact, formatted };
std::string printJSON(const JSONNode& node, JSONLayout layout);

JSONTree createJSONObject();
JSONTree createJSONArray();
JSONTree createJSONString(std::string_view text);
JSONTree createJSONNumber(double value);

// Each appends the item and answers it in its new place. A null item is ignored.
JSONNode* addJSONArrayItem(JSONNode& array, JSONTree item);
JSONNode* addJSONObjectItem(JSONNode& object, std::string_view key, JSONTree item);

// Lookups answer null for what is missing and take null in turn, so they chain. Keys match in any letter case.
const JSONNode* getJSONObjectItem(const JSONNode* object, std::string_view key);
JSONNode* getJSONObjectItem(JSONNode* object, std::string_view key);
const JSONNode* getJSONString(const JSONNode* object, std::string_view key); // Null too when it is not a string.
const JSONNode* getJSONArrayItem(const JSONNode* array, int index);
int getJSONArraySize(const JSONNode* array);

JSONTree detachFirstJSONItem(JSONNode& container); // Null when it is empty.

// Negative, zero or positive, as the texts compare with their ASCII letters lowered.
int compareNoCase(std::string_view first, std::string_view second);

} // namespace sonadrift
