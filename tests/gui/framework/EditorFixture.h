// A headless editor on a silent effect, built from whatever description a test gives it.
#pragma once

#include "gui/framework/GenericWidgets.h"
#include "gui/framework/VGEditor.h"
#include "tests/framework/SilentEffect.h"
#include "tests/gui/framework/Pictures.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/RecordingHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace sonadrift::test {

// Shows while its tag has the value 1.
class Page : public CGViewContainer, public iControl {
public:
    explicit Page(const ViewElement& element) : CGViewContainer(element.rect), iControl(element.tag, element.rect) {}

    void setValue(float newValue) override {
        iControl::setValue(newValue);
        setHidden(newValue != 1);
    }
};

class DescribedEditor : public VGEditor {
public:
    using VGEditor::createViews;
    using VGEditor::VGEditor;

    void openWith(const std::string& elements) {
        openFromXml(nullptr, "absent");
        buildFromXml("<ui>" + elements + "</ui>");
    }

    void setParameter(int index, float value) override {
        if (isWindowThread() && beforeShowing)
            std::exchange(beforeShowing, {})();
        VGEditor::setParameter(index, value);
    }

    void endEdit(int tag) override {
        VGEditor::endEdit(tag);
        if (afterEdit)
            std::exchange(afterEdit, {})();
    }

    std::function<void()> afterEdit;     // Runs once, as a host would from inside the next end of an edit.
    std::function<void()> beforeShowing; // Runs once, as the next value is on its way to the controls.

private:
    std::unique_ptr<CView> createCustomView(const ViewElement& element) override {
        if (element.name == "page")
            return std::make_unique<Page>(element);
        if (element.name == "dial")
            return std::make_unique<CLineDial>(element.rect, element.listener, element.tag);
        if (element.name == "text")
            return std::make_unique<CText>(element.rect, element.listener, element.tag, nullptr, *this);
        return nullptr;
    }
};

class EditorFixture : public testing::Test {
protected:
    // What the host has been told since the last call: '[' begins an edit, 'v' is a run of values, ']' ends the edit.
    std::string takeEdits(int index) {
        std::string edits;
        for (const HostCall& call : host.takeCalls()) {
            EXPECT_EQ(call.index, index);
            if (call.opcode == audioMasterBeginEdit)
                edits += '[';
            else if (call.opcode == audioMasterEndEdit)
                edits += ']';
            else if (!edits.ends_with('v'))
                edits += 'v';
        }
        return edits;
    }

    RecordingHost host;
    SilentEffect effect{RecordingHost::callback};
    DescribedEditor editor{effect};
    FrameDriver user{editor};
};

} // namespace sonadrift::test
