// How preset and bank files are read, and how the presets folder is scanned.
#include "gui/product/PresetTree.h"

#include "framework/NumberText.h"
#include "framework/PlugBase.h"
#include "framework/StateChunk.h"
#include "gui/product/widgets/CJSONMenu.h"
#include "platform/os/Files.h"
#include "platform/os/Folders.h"
#include "platform/os/ModuleWide.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace sonadrift {

namespace {

namespace fs = std::filesystem;

// Reads preset and bank files into JSON nodes and gathers a whole folder of them into one tree,
// with matching menus if wanted. buildPresetTree starts a FolderScan, which calls itself for each
// folder it may enter and uses readPresetFile and readBankFile for the files. Each level is
// collected, sorted and only then appended through addPresetEntry, which adds to the node and the
// menu together and so keeps their positions in step. Files that cannot be used are left out
// without an error.
constexpr std::string_view untitledName = "Untitled";

// Links can lead a scan across a whole disk, or through the same few folders in every possible order.
constexpr int maxScannedFolders = 2000;
// Counts the starting folder too: a folder is entered while fewer than 32 are open, so the deepest
// one scanned is the 32nd.
constexpr std::size_t maxFolderDepth = 32;

// A few kilobytes of file can unpack to a hundred megabytes of tree. This is room for some 400 full banks.
constexpr std::size_t maxTreeBytes = std::size_t{512} << 20;

// An estimate that counts nodes and the characters of their strings, but not spare capacity or the
// child lists' own storage.
std::size_t bytesHeldBy(const JSONNode& node) {
    std::size_t bytes = sizeof(node) + node.key.size() + node.text.size();
    for (const JSONTree& child : node.children)
        bytes += bytesHeldBy(*child);
    return bytes;
}

JSONTree parseChunk(std::string_view chunk) {
    return parseJSON(unzipChunk(chunk).text);
}

PresetEntry emptyCollection(std::string_view title, CControlListener* listener) {
    PresetEntry collection{PresetEntry::kCollection, nullptr, std::string(title), createJSONObject()};
    // The sub-menu gets a bare pointer to the node, not a share in it. Moving the entry into a
    // parent keeps the node at its address, but the node has to stay alive as long as the menu
    // uses it.
    if (listener)
        collection.submenu = std::make_shared<CJSONMenu>(CRect{}, listener, kGUIPresetMenu, collection.node.get());
    return collection;
}

std::vector<PresetEntry> takePresetsOf(JSONNode* bank) {
    std::vector<PresetEntry> presets;
    JSONNode* array = getJSONObjectItem(bank, "presets");
    if (!array || array->type != kJSONArray)
        return presets;

    // The elements are moved out rather than copied, which leaves the bank's array empty. The
    // presets can therefore outlive the bank they came from.
    for (JSONTree& element : std::exchange(array->children, {})) {
        const JSONNode* name = getJSONString(element.get(), "name");
        // Braces evaluate from left to right, so the title is copied from the element before the
        // element is given away.
        presets.push_back(
            {PresetEntry::kSinglePreset, nullptr, name ? name->text : std::string(untitledName), std::move(element)});
    }
    return presets;
}

// One object serves one scan. Its counters span the whole recursion, so the limits hold for the
// tree in total and not for each folder.
class FolderScan {
public:
    explicit FolderScan(CControlListener* submenuListener) : listener(submenuListener) {}

    void scan(JSONNode& node, CJSONMenu* menu, const fs::path& folder) {
        ++scannedFolders;
        ancestors.push_back(folder);
        std::vector<PresetEntry> entries;
        std::error_code error;
        // A folder that cannot be opened gives no entries. If an error comes midway, the loop ends
        // and the entries found so far are kept.
        for (fs::directory_iterator item(folder, error); !error && item != end(item); item.increment(error)) {
            if (auto entry = entryFor(item->path()))
                entries.push_back(std::move(*entry));
        }
        ancestors.pop_back();

        std::ranges::stable_sort(entries, comparePresetEntries);
        for (PresetEntry& entry : entries)
            addPresetEntry(node, menu, std::move(entry));
    }

private:
    std::optional<PresetEntry> entryFor(const fs::path& path) {
        const std::string name = os::utf8FromPath(path.filename());
        if (name.starts_with('.'))
            return std::nullopt;
        // The last point divides the name: "Pad.v2.sdi" gives the label "Pad.v2" and the extension
        // "sdi". Without a point, substr takes the whole name as the label.
        const std::size_t point = name.rfind('.');
        const std::string label = name.substr(0, point);
        const std::string extension = point == std::string::npos ? "" : name.substr(point + 1);

        std::error_code error;
        // Follows links and reports failure through the error code instead of throwing. A broken
        // link is then neither a folder nor a regular file and is skipped below, as is a folder
        // that mayEnter refuses.
        const fs::file_status status = fs::status(path, error);
        if (fs::is_directory(status) && mayEnter(path)) {
            PresetEntry folder = emptyCollection(label, listener);
            scan(*folder.node, folder.submenu.get(), path);
            return folder;
        }
        // The total is tested before a file is read, so the last file accepted may carry it past
        // the limit.
        if (!fs::is_regular_file(status) || treeBytes >= maxTreeBytes)
            return std::nullopt;

        auto entry = readEntry(path, label, extension);
        if (entry)
            treeBytes += bytesHeldBy(*entry->node);
        return entry;
    }

    std::optional<PresetEntry> readEntry(const fs::path& path, const std::string& label,
                                         std::string_view extension) const {
        // The comparison is exact, so a file ending in "SDB" is not taken for a bank.
        if (extension == bankExtension)
            return readBankFile(path, label, listener);
        if (JSONTree preset = extension == presetExtension ? readPresetFile(path) : nullptr)
            return PresetEntry{PresetEntry::kSinglePreset, nullptr, label, std::move(preset)};
        return std::nullopt;
    }

    bool mayEnter(const fs::path& folder) const {
        const auto isThatFolder = [&folder](const fs::path& ancestor) {
            std::error_code error;
            // Compares the folders themselves and not their paths, so a link back to an open
            // folder is recognised under another name. If the comparison fails, it counts as a
            // different folder, and the limits on number and depth still end the scan.
            return fs::equivalent(ancestor, folder, error);
        };
        return scannedFolders < maxScannedFolders && ancestors.size() < maxFolderDepth &&
               std::ranges::none_of(ancestors, isThatFolder);
    }

    CControlListener* listener;
    // The folders now open, from the starting one down to the one being read. scan adds its folder
    // at the start and removes it after its loop, so siblings do not count as ancestors.
    std::vector<fs::path> ancestors;
    int scannedFolders = 0;
    std::size_t treeBytes = 0;
};

} // namespace

bool comparePresetEntries(const PresetEntry& first, const PresetEntry& second) {
    const auto rank = [](const PresetEntry& entry) {
        return std::tuple(entry.kind, parseInteger(entry.name), std::string_view(entry.name));
    };
    return rank(first) < rank(second);
}

JSONNode& addPresetEntry(JSONNode& node, CJSONMenu* menu, PresetEntry entry) {
    if (menu && entry.submenu)
        menu->addEntry(std::move(entry.submenu), entry.name);
    else if (menu)
        menu->addEntry(entry.name);
    return *addJSONObjectItem(node, entry.name, std::move(entry.node));
}

JSONTree readPresetFile(const fs::path& file) {
    // An unreadable file is treated like an empty one, and the test for a "parameters" object
    // decides whether there is a preset to return.
    JSONTree preset = parseChunk(os::readFile(file).value_or(""));
    const JSONNode* parameters = getJSONObjectItem(preset.get(), "parameters");
    return parameters && parameters->type == kJSONObject ? std::move(preset) : nullptr;
}

std::optional<PresetEntry> readBankFile(const fs::path& file, std::string_view title, CControlListener* listener) {
    const auto bytes = os::readFile(file);
    if (!bytes)
        return std::nullopt;

    const auto isNamed = [](const PresetEntry& preset) { return preset.name != emptyProgramName; };
    // The parsed bank is a temporary that is destroyed at the end of this statement. The presets
    // survive because takePresetsOf has moved them out.
    std::vector<PresetEntry> presets = takePresetsOf(parseChunk(*bytes).get());
    std::ranges::stable_sort(presets, comparePresetEntries);
    // Stable, so the sorted order holds within the named presets and within the unused slots that
    // now follow them.
    std::stable_partition(presets.begin(), presets.end(), isNamed);

    // In the menu, the unused slots would be a long tail of separators.
    PresetEntry bank = emptyCollection(title, listener);
    for (PresetEntry& preset : presets) {
        // An unused slot joins the node but not the menu. Since these slots come last, entry k of
        // the menu is still child k of the node.
        CJSONMenu* menu = isNamed(preset) ? bank.submenu.get() : nullptr;
        addPresetEntry(*bank.node, menu, std::move(preset));
    }
    return bank;
}

const fs::path& getPresetsFolder() {
    static const os::ModuleWide<fs::path> folder(os::installFolder() / "Presets");
    return *folder;
}

void buildPresetTree(JSONNode& node, CJSONMenu* menu, CControlListener& listener, const fs::path& folder) {
    // Without a menu the scan gets no listener, and emptyCollection then builds no sub-menus at
    // any depth.
    FolderScan(menu ? &listener : nullptr).scan(node, menu, folder);
}

} // namespace sonadrift
