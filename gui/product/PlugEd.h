// PlugEd: Sonadrift's editor. It builds the interface from its description, turns what the user does into calls on
// the effect, and shows what the effect holds.
//
// Views are touched only on the window's thread. A call from any other thread, or while there is no window, marks
// what has to be shown, and the next idle call shows it.
#pragma once

#include "engine/Plug.h"
#include "gui/framework/VGEditor.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sonadrift {

class CPresetMenu;

// [window's thread, where nothing else is said]
class PlugEd final : public VGEditor, public PlugEditor {
public:
    static std::unique_ptr<PlugEditor> create(Plug& effect); // For Plug's constructor.

    explicit PlugEd(Plug& effect);
    ~PlugEd() override;

    bool open(void* parentWindow) override;
    void close() override;
    void idle() override;

    // Closed, the size that the editor will open at, which a loaded state may have changed from any thread. Open, the
    // size of its frame.
    ERect getRect() const override;

    // [any thread] Off the window's thread they neither wait nor allocate.
    void setParameter(int index, float value) override;
    void refreshProgram(int program) override;
    void applySetupOptions() override;

    // [the thread that saves or loads]
    void writeSettings(JSONNode& root, bool isPreset) override;
    void readSettings(const JSONNode* root, bool isPreset) override;

    void valueChanged(CControl& control) override;
    std::string getParameterDisplay(int tag, int cents) const override;
    void setParameterFromText(int tag, std::string_view text, int cents) override;

    std::unique_ptr<CView> createCustomView(const ViewElement& element) override;
    JSONTree scanPresetFolder(const std::filesystem::path& folder); // As for the preset menu, but without one.

private:
    static constexpr int presetBoxHiddenY = -5; // Behind the top bar.
    static constexpr int presetBoxShownY = 25;

    // What can wait for the window's thread, besides single values.
    enum Chore : unsigned { kListPrograms = 1, kShowProgram = 2, kShowOptions = 4 };

    struct ListedProgram {
        int program;
        std::string name;

        bool operator==(const ListedProgram&) const = default;
    };

    template <class Control = CControl, class Function>
    void forAllControls(Function function) const {
        for (int position = 0; position < getControlCount(); ++position) {
            if (auto* control = dynamic_cast<Control*>(getControl(position)))
                function(*control);
        }
    }

    // PlugEd.cpp
    void applyPanelLayout();
    void resizeForPanel(CControl& outermostPage);
    ERect rectForPanel(int state) const;
    void slidePresetBox();
    void animateModulation();
    void invalidateFrame();

    // PlugEdDisplay.cpp
    void request(Chore chore);
    void doChores(unsigned chores);
    float controlValue(int index, float value) const;
    void showAllParameters();
    void showProgram();

    // PlugEdActions.cpp
    bool actOnButton(int tag, float value);
    bool actOnEditorValue(int tag, float value);
    void showSetup(bool show);
    void showPresetBox(bool show);
    void sendValue(int tag, float value);
    void takeTypedText(int tag, std::string_view text);
    void resetShownSet();
    void copySet(ParameterSet from, ParameterSet to);
    void loadLFOShapePreset(int graphTag, int shape);

    // PlugEdPresets.cpp
    std::vector<ListedProgram> namedPrograms() const;
    int rootEntryOf(int program) const; // -1 for a program that is not listed.
    void rebuildPresetMenu(CPresetMenu& menu);
    void relistPrograms();
    void selectPresetEntry(const JSONNode& node, int index);
    void selectRootEntry(int index);
    void loadAsBank(const JSONNode& node);
    void fillProgram(int program, const JSONNode& preset);
    void loadIntoCurrentProgram(const JSONNode& preset);
    void stepProgram(int step);
    void renameProgram(const CControl& nameBox);
    void showPresetName();
    void showChosenPreset();

    // PlugEdFiles.cpp
    void askToSave(bool isPreset);
    void askToLoad(bool isPreset);
    void importBank(const std::filesystem::path& file);
    void importPreset(const std::filesystem::path& file);

    // PlugEdSettings.cpp
    void showOptions();

    Plug& plug;

    Relaxed<int> panel; // The top panel: 0 closed, 1 open. Any thread may set it, and idle lays it out.
    std::atomic<unsigned> pendingChores{0};

    CPresetMenu* presetMenu = nullptr;
    JSONTree presetTree = createJSONObject();
    const JSONNode* currentBank = nullptr;
    std::vector<ListedProgram> listedPrograms; // The root menu's entries above its separator.

    bool setupShown = false;
    bool presetBoxShown = false;
    int shownPanel = 0;
    int presetBoxTargetY = presetBoxHiddenY;
    int presetBoxY = presetBoxHiddenY;
    std::int64_t lastTick = 0;
};

} // namespace sonadrift
