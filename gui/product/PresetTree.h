// The preset tree: the presets folder as JSON objects, in the order in which the preset menu lists them.
// A folder or a bank is an object whose children are keyed by their titles, so entry k of its menu is its child k.
#pragma once

#include "framework/JSON.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sonadrift {

class CControlListener;
class CJSONMenu;

constexpr std::string_view presetExtension = "sdi";
constexpr std::string_view bankExtension = "sdb";

struct PresetEntry {
    enum Kind : bool { kSinglePreset, kCollection }; // A collection is a folder or a bank.

    Kind kind = kSinglePreset;
    std::shared_ptr<CJSONMenu> submenu; // A collection's, unless the scan builds no menus.
    std::string name;
    JSONTree node;
};

// Single presets go first; then the number that a name begins with decides, so that 9 goes before 10; then its bytes.
bool comparePresetEntries(const PresetEntry& first, const PresetEntry& second);

// Appends the entry to the node, and to the menu if there is one.
JSONNode& addPresetEntry(JSONNode& node, CJSONMenu* menu, PresetEntry entry);

// Null for a file that cannot be read or holds no preset.
JSONTree readPresetFile(const std::filesystem::path& file);

// A collection of the file's presets, sorted, with the unused slots last. It has a sub-menu when there is a listener,
// and is empty when the file is not a bank. Nothing for a file that cannot be read.
std::optional<PresetEntry> readBankFile(const std::filesystem::path& file, std::string_view title,
                                        CControlListener* listener);

const std::filesystem::path& getPresetsFolder(); // Settled at the first call.

// Appends all that lies in and below the folder to the node, and to the menu if there is one.
void buildPresetTree(JSONNode& node, CJSONMenu* menu, CControlListener& listener, const std::filesystem::path& folder);

} // namespace sonadrift
