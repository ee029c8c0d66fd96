// A headless frame with one plain page on it, joined to a real effect by an editor that keeps a log of what it hears.
#pragma once

#include "framework/NumberText.h"
#include "gui/framework/BitmapCache.h"
#include "gui/framework/VGEditor.h"
#include "gui/product/widgets/nPage.h"
#include "platform/toolkit/CTextEdit.h"
#include "tests/engine/PlugFixture.h"
#include "tests/support/FrameDriver.h"

#include <gmock/gmock.h>

#include <functional>

namespace sonadrift::test {

using Log = std::vector<std::string>;

// The colour of the whole page. Whatever differs from it counts as drawn by a widget, so a widget
// pixel of exactly this colour goes unnoticed.
constexpr CColor backdrop{5, 10, 20};
constexpr CRect frameRect{0, 0, 776, 675};

// A picture whose every pixel tells where it came from.
inline CColor markAt(CPoint source) {
    // One byte for each coordinate, so positions from 256 on repeat those from 0.
    return {static_cast<std::uint8_t>(source.x), static_cast<std::uint8_t>(source.y), 200};
}

// Calls colourAt once for each pixel, row by row from the top, in step with the iterator that
// writes the pixels. The stored value is opaque, with red in the higher and blue in the lowest
// colour byte.
inline std::shared_ptr<CDIB> paintedBitmap(int width, int height, const std::function<CColor(CPoint)>& colourAt) {
    auto bitmap = std::make_shared<CDIB>(width, height);
    auto pixel = bitmap->shownPixels().begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const CColor colour = colourAt({x, y});
            *pixel++ = 0xFF000000U | colour.red << 16 | colour.green << 8 | colour.blue;
        }
    }
    return bitmap;
}

// Stands between the controls and the effect. What a control reports is logged and, if its tag is
// an effect parameter, passed on to the effect. Values from the effect reach only the controls
// listed as followers, so a test chooses whether its control listens.
class LoggingEditor : public VGEditor {
public:
    explicit LoggingEditor(Plug& effect) : VGEditor(effect), effect(effect) {
        setKnobMode(kLinearMode);
        setFrame(std::make_shared<CFrame>(frameRect, nullptr, this));
    }
    // Closes while the log and the other members still exist, because controls that end an edit on
    // closing report it here.
    ~LoggingEditor() override { VGEditor::close(); }

    void beginEdit(int) override { log.emplace_back("begin"); }
    void endEdit(int) override { log.emplace_back("end"); }

    void valueChanged(CControl& control) override {
        log.emplace_back("change");
        lastTag = control.getTag();
        lastValue = control.getValue();
        // Other controls leave lastText as it was, so it may be older than lastTag and lastValue.
        if (const auto* box = dynamic_cast<const CTextEdit*>(&control))
            lastText = box->getText();
        // Other tags are only logged, so tests can use them without touching the effect.
        if (isEffectParameter(lastTag))
            effect.setParameter(lastTag, lastValue);
    }

    void setParameter(int index, float value) override {
        for (CControl* control : followers) {
            // The check for an open editor comes first, because the controls may be gone once it
            // has closed and the pointer must not be followed then.
            if (isOpen() && control->getTag() == index)
                control->setValue(value);
        }
    }

    std::string getParameterDisplay(int index, int cents) const override {
        // A fixed text wins for every parameter until it is reset.
        return fixedDisplay.value_or(effect.formatCurrentValue(index, cents));
    }

    void setParameterFromText(int index, std::string_view text, int cents) override {
        log.push_back((cents ? "cents " : "text ") + std::string(text));
        // Cents are divided by 12 to get the parameter's plain value: an octave of 1200 becomes
        // 100.
        const double plain = cents ? parseNumber(text) / 12 : parseNumber(text);
        effect.setParameter(index, effect.plainToNormalized(index, static_cast<float>(plain)));
    }

    Log log;
    int lastTag = -1;
    float lastValue = -1;
    std::string lastText;
    std::optional<std::string> fixedDisplay;
    // Plain pointers that own nothing and are never taken out again.
    std::vector<CControl*> followers; // They get the effect's values.

private:
    Plug& effect;
};

// The members build on each other from top to bottom: the editor takes the effect, the driver
// takes the editor, and the page goes into the editor's frame. Keep that order. Frame and page are
// references, valid only as long as the frame lives.
class WidgetFixture : public PlugFixture {
protected:
    static constexpr int editorTag = kGUIModShow;

    // The editor is the control's listener.
    template <class Control, class... Arguments>
    Control& add(const CRect& size, Arguments&&... arguments) {
        // The page becomes the owner, and the reference returned is good until the view is
        // removed.
        return page.addView(std::make_unique<Control>(size, &editor, std::forward<Arguments>(arguments)...));
    }

    // Registers the control first, then copies the parameter's present value into it, so the two
    // agree from the start.
    template <class Control>
    Control& following(Control& control) {
        editor.followers.push_back(&control);
        control.setValue(plug.getParameter(control.getTag()));
        user.idle();
        return control;
    }

    // Leaves an empty log behind, so each check sees only what came after the previous one.
    Log takeLog() { return std::exchange(editor.log, {}); }
    // The page shows at value 0, so page.setValue(0) brings it back.
    void hidePage() { page.setValue(1); }

    // The smallest rectangle around the area's pixels of one kind.
    CRect extentOf(const CRect& area, const std::function<bool(CColor)>& matches) {
        const std::vector<CColor> pixels = user.pixels(area);
        CRect extent;
        for (int i = 0; i < std::ssize(pixels); ++i) {
            // The pixels come row by row, so in an area 70 wide, number 145 lies at column 5 of
            // row 2. The result is in frame coordinates, and it stays empty if nothing matches.
            if (matches(pixels[i]))
                extent = extent.united(CRect::at(area.topLeft() + CPoint{i % area.width(), i / area.width()}, 1, 1));
        }
        return extent;
    }

    CRect inkIn(const CRect& area) {
        return extentOf(area, [](CColor colour) { return colour != backdrop; });
    }

    // What a complete gesture with a single new value leaves in the log.
    const Log wholeEdit{"begin", "change", "end"};
    LoggingEditor editor{plug};
    FrameDriver user{editor};
    CFrame& frame = *editor.getFrame();
    nPage& page = frame.addView(std::make_unique<nPage>(
        frameRect, -1, 0, paintedBitmap(frameRect.width(), frameRect.height(), [](CPoint) { return backdrop; })));
    const std::shared_ptr<CDIB> smallFont = getCachedBitmap(101);
    const std::shared_ptr<CDIB> largeFont = getCachedBitmap(102);
};

} // namespace sonadrift::test
