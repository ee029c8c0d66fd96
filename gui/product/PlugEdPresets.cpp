// PlugEd's preset browser. Its root menu lists the named programs, a separator, and then the preset tree.
#include "gui/product/PlugEd.h"

#include "gui/product/PresetTree.h"
#include "gui/product/widgets/CPresetMenu.h"
#include "platform/toolkit/CTextEdit.h"

#include <algorithm>

namespace sonadrift {

namespace {

constexpr int noEntry = CPresetMenu::noEntry;

} // namespace

JSONTree PlugEd::scanPresetFolder(const std::filesystem::path& folder) {
    JSONTree tree = createJSONObject();
    buildPresetTree(*tree, nullptr, *this, folder);
    return tree;
}

std::vector<PlugEd::ListedProgram> PlugEd::namedPrograms() const {
    std::vector<ListedProgram> named;
    for (int program = 0; program < kNumPrograms; ++program) {
        if (auto name = plug.getProgramNameIndexed(0, program); name && *name != emptyProgramName)
            named.push_back({program, std::move(*name)});
    }
    return named;
}

int PlugEd::rootEntryOf(int program) const {
    const auto listed = std::ranges::find(listedPrograms, program, &ListedProgram::program);
    return listed != listedPrograms.end() ? static_cast<int>(listed - listedPrograms.begin()) : noEntry;
}

void PlugEd::rebuildPresetMenu(CPresetMenu& menu) {
    menu.removeAllEntry(); // First, because it also closes a pop-up that still offers the old tree's nodes.
    currentBank = nullptr;
    presetTree = createJSONObject();
    menu.setNode(presetTree.get());

    listedPrograms = namedPrograms();
    for (const ListedProgram& listed : listedPrograms)
        menu.addEntry(listed.name);
    menu.addSeparator();
    buildPresetTree(*presetTree, &menu, *this, getPresetsFolder());

    menu.setValue(noEntry);
    menu.setPresetName("None");
}

// A rebuild reads every file of the presets folder, so it is spared while the menu tells the truth.
void PlugEd::relistPrograms() {
    if (presetMenu && listedPrograms != namedPrograms()) {
        rebuildPresetMenu(*presetMenu);
        showPresetName();
    }
}

void PlugEd::selectPresetEntry(const JSONNode& node, int index) {
    if (&node == presetTree.get()) {
        selectRootEntry(index);
    } else {
        // A folder may hold more than there are programs. An entry beyond them takes the last one's place.
        const int program = std::min<int>(index, kNumPrograms - 1);
        if (&node != currentBank)
            loadAsBank(node);
        if (const JSONNode* preset = index != program ? getJSONArrayItem(&node, index) : nullptr)
            fillProgram(program, *preset);
        if (presetMenu)
            rebuildPresetMenu(*presetMenu);
        plug.setProgram(program);
    }
    showChosenPreset();
}

void PlugEd::selectRootEntry(int index) {
    const int separator = static_cast<int>(listedPrograms.size());
    if (index >= 0 && index < separator)
        plug.setProgram(listedPrograms[index].program);
    else if (const JSONNode* preset = getJSONArrayItem(presetTree.get(), index - separator - 1))
        loadIntoCurrentProgram(*preset);
}

void PlugEd::loadAsBank(const JSONNode& node) {
    currentBank = &node;
    for (int program = 0; program < kNumPrograms; ++program) {
        if (const JSONNode* preset = getJSONArrayItem(&node, program))
            fillProgram(program, *preset);
        else
            plug.setProgramNameIndexed(emptyProgramName, program);
    }
}

// The program is named as the menu called the preset, whatever name is stored inside it.
void PlugEd::fillProgram(int program, const JSONNode& preset) {
    plug.setProgramNameIndexed(preset.key, program);
    plug.programFromJSON(preset, program);
}

void PlugEd::loadIntoCurrentProgram(const JSONNode& preset) {
    const int program = plug.getProgram();
    fillProgram(program, preset);
    relistPrograms();
    plug.setProgram(program);
}

void PlugEd::stepProgram(int step) {
    plug.setProgram(plug.getProgram() + step);
    showChosenPreset();
}

void PlugEd::renameProgram(const CControl& nameBox) {
    if (const auto* box = dynamic_cast<const CTextEdit*>(&nameBox))
        plug.setProgramName(box->getText());
    if (presetMenu)
        rebuildPresetMenu(*presetMenu);
    showChosenPreset();
}

void PlugEd::showPresetName() {
    if (presetMenu) {
        presetMenu->setPresetName(plug.getProgramName());
        presetMenu->selectNode(presetTree.get(), rootEntryOf(plug.getProgram()));
    }
}

// Without a value, the menu shows the program's name rather than the title of whichever entry was clicked.
void PlugEd::showChosenPreset() {
    showPresetName();
    if (presetMenu)
        presetMenu->setValue(noEntry);
    invalidateFrame();
}

} // namespace sonadrift
