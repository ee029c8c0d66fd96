// PlugEd's export and import of banks and presets. A file holds the same bytes as a state that a host saves.
#include "gui/product/PlugEd.h"

#include "gui/product/PresetTree.h"
#include "gui/product/widgets/CPresetMenu.h"
#include "platform/os/Files.h"
#include "platform/os/Folders.h"

namespace sonadrift {

namespace {

using Purpose = os::FileRequest::Purpose;

std::string extensionFor(bool isPreset) {
    return std::string(isPreset ? presetExtension : bankExtension);
}

} // namespace

void PlugEd::askToSave(bool isPreset) {
    const os::FileRequest request{Purpose::save, "Choose destination filename", extensionFor(isPreset),
                                  os::desktopFolder() / (isPreset ? "Sonadrift Preset.sdi" : "Sonadrift bank.sdb")};
    getFrame()->getFileSelector().run(
        request, [this, isPreset](const std::filesystem::path& file) { os::writeFile(file, plug.getChunk(isPreset)); });
}

void PlugEd::askToLoad(bool isPreset) {
    const os::FileRequest request{Purpose::load, isPreset ? "Select preset file" : "Select preset bank",
                                  extensionFor(isPreset), os::desktopFolder()};
    getFrame()->getFileSelector().run(request, [this, isPreset](const std::filesystem::path& file) {
        isPreset ? importPreset(file) : importBank(file);
    });
}

void PlugEd::importBank(const std::filesystem::path& file) {
    auto bank = readBankFile(file, "Imported Bank", this);
    if (bank && !bank->node->children.empty())
        selectPresetEntry(addPresetEntry(*presetTree, presetMenu, std::move(*bank)), 0);
}

void PlugEd::importPreset(const std::filesystem::path& file) {
    JSONTree preset = readPresetFile(file);
    if (!preset)
        return;

    // The name of an unused slot would take the program out of the menu and out of the sequencer's round.
    const JSONNode* name = getJSONString(preset.get(), "name");
    const std::string title = name && name->text != emptyProgramName ? name->text : "Imported";
    preset->key = title;
    loadIntoCurrentProgram(*preset);

    addPresetEntry(*presetTree, presetMenu, {PresetEntry::kSinglePreset, nullptr, title, std::move(preset)});
    showChosenPreset();
}

} // namespace sonadrift
