// SetupWindow: the body of the preferences dialog. Each page of the user's options has a tab and shows a row of buttons
// for each option; the last tab holds the credits and the button that saves the default bank.
#pragma once

#include "gui/framework/nControl.h"

#include <vector>

namespace sonadrift {

class Plug;

// [window's thread] The listener hears of every change of an option, under the tag kGUIPrefsChange.
class SetupWindow : public nControl {
public:
    static constexpr int lastPage = -1;

    // The tag and the font play no part: the one is fixed, and the text is the system's.
    SetupWindow(const CRect& size, int tag, CControlListener* listener, const std::shared_ptr<CDIB>& fontBitmap,
                Plug* effect);

    void selectPage(int page);

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;

    bool isTypeOf(std::string_view name) const override { return name == "SetupWindow" || CControl::isTypeOf(name); }
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<SetupWindow>(*this); }

private:
    int stripHeight() const { return getHeight() / 8; }
    bool showsCredits() const { return selectedPage == pageCount - 1; }
    CPoint saveButtonPlace() const;

    void drawTabs(CDrawContext& context) const;
    void drawCredits(CDrawContext& context) const;
    void drawOptions(CDrawContext& context);

    void clickOption(CPoint point);
    void saveDefaultBank();

    Plug* effect;
    int pageCount;
    int selectedPage = 0;
    bool saved = false;
    std::vector<int> rowOptions; // The option in each row of the last drawing: a click means what the user saw.
};

} // namespace sonadrift
