// The real effect with its real editor, open without a window, and a stand-in for its user.
#pragma once

#include "framework/SetupOptions.h"
#include "gui/product/PlugEd.h"
#include "gui/product/widgets/nHover.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "tests/engine/PlugFixture.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace sonadrift::test {

// The presets folder and the options are settled once per process, so tests share them and each starts them afresh.
class EmptyInstallation {
protected:
    // Runs for each test and deletes what an earlier one left in the shared folder. Only the
    // contents go, because the one ScratchFolder stays in use until the process ends.
    EmptyInstallation() {
        os::writeSetting("Path", os::utf8FromPath(installFolder.path()));
        for (const auto& item : std::filesystem::directory_iterator(installFolder.path()))
            std::filesystem::remove_all(item);
    }

    // Sets every option to 0, so an option that one test turned on cannot change the next.
    ~EmptyInstallation() {
        for (int option = 0; option < setupOptions().getCount(); ++option)
            setupOptions().setValue(setupOptions().getName(option).value_or(""), 0);
    }

    static const ScratchFolder& sharedFolder() {
        static const ScratchFolder folder;
        return folder;
    }

    const ScratchFolder& installFolder = sharedFolder();
};

// The order of the bases matters. EmptyInstallation is built first, so the path is written and the
// folder empty before PlugFixture makes the effect, and it is destroyed last, after the effect is
// gone.
class EditorFixture : protected EmptyInstallation, public PlugFixture {
protected:
    EditorFixture() : PlugFixture(PlugEd::create) { reopen(); }

    void reopen() {
        editor.open(nullptr);
        user.idle();
    }

    // The controls of a tag that the user can see.
    template <class Control = CControl>
    std::vector<Control*> allShown(int tag) {
        std::vector<Control*> found;
        for (int at = editor.findNextIndex(tag, -1); at >= 0; at = editor.findNextIndex(tag, at)) {
            // Several controls can share a tag, such as a knob and its value box, so the type
            // asked for picks between them.
            if (auto* control = dynamic_cast<Control*>(editor.getControl(at)); control && control->isShowing())
                found.push_back(control);
        }
        return found;
    }

    template <class Control = CControl>
    Control& shown(int tag) {
        const auto found = allShown<Control>(tag);
        if (found.empty())
            throw std::runtime_error("No such control is on show for tag " + std::to_string(tag));
        return *found.front();
    }

    bool isShown(int tag) { return !allShown(tag).empty(); }
    CPoint at(int tag) { return centreOf(shown(tag)); }

    void click(int tag) {
        user.click(at(tag));
        user.idle();
    }

    // The page counts only the tabs on show. If there are too few, at() throws instead of clicking
    // elsewhere.
    void clickTab(int tag, int page) { user.click(centreOf(*allShown<nHover>(tag).at(page))); }
    void choose(int tag, std::string_view title) { user.choose(at(tag), {title}); }

    // L+R has to come first, because in stereo the set tabs are hidden and clickTab would throw.
    void showSetB() {
        choose(kGUIStereoMode, "L+R");
        clickTab(kGUIControls, kSetB);
    }

    void typeInto(int menuTag, std::string_view text) {
        user.click(at(menuTag), kRButton);
        user.enter(text);
    }

    // Lets the editor's clock, which counts thirtieths of a second, move on.
    void animate(int ticks = 1) {
        for (int tick = 0; tick < ticks; ++tick) {
            // Longer than one tick of about 33 ms, so each idle finds at least one tick due.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            editor.idle();
        }
    }

    float plain(int index) const { return plug.getPlainValue(index); }
    std::string curveText(int lfo) { return plug.getLFOCurve(lfo).lock()->toString(); }
    std::vector<CColor> lookOf(const CView& view) { return user.pixels(view.getRectInFrame()); }

    // Must stay declared before the driver below, which is built from it. The cast throws if the
    // effect has some other editor.
    PlugEd& editor = dynamic_cast<PlugEd&>(*plug.getEditor());
    FrameDriver user{editor};
};

} // namespace sonadrift::test
