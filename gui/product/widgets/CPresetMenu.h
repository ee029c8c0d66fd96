// CPresetMenu: the root of the preset browser's menus. It shows the program's name and lets it be typed.
#pragma once

#include "gui/product/widgets/CEQText.h"
#include "gui/product/widgets/CJSONMenu.h"

namespace sonadrift {

// [window's thread] A right press opens the text field. After Return the listener hears from a CTextEdit that has the
// tag kGUIPresetName and the typed name.
class CPresetMenu : public CJSONMenu, public CHighlightControl {
public:
    static constexpr int noEntry = -1;

    CPresetMenu(const CRect& size, CControlListener* listener, int tag, const std::shared_ptr<CDIB>& fontBitmap,
                const std::shared_ptr<CDIB>& background);

    // The name shows for as long as the value is noEntry; otherwise the current entry's title does.
    // A name that is being typed is dropped, for it was meant for the preset that has just been replaced.
    void setPresetName(std::string_view name);
    const std::string& getPresetName() const { return nameBox.getText(); }

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    bool attached(CViewContainer& parent) override;

private:
    CEQText nameBox;
};

} // namespace sonadrift
