// nMenu: a menu that writes its entry's title in the bitmap font. dMenu is one whose value can also be typed.
#pragma once

#include "gui/product/widgets/CEQText.h"
#include "platform/toolkit/COptionMenu.h"

namespace sonadrift {

// [window's thread]
class nMenu : public COptionMenu, public CHighlightControl {
public:
    nMenu(const CRect& size, CControlListener* listener, int tag, const std::shared_ptr<CDIB>& fontBitmap,
          const std::shared_ptr<CDIB>& background);

    void setCentered(bool centre);

    void draw(CDrawContext& context) override;
    bool attached(CViewContainer& parent) override;

private:
    BitmapFont font;
    BackBuffers buffers;
    bool centred = false;
};

// [window's thread] A right press opens the text field. After Return the listener hears from a CTextEdit that has the
// name tag and the typed text.
class dMenu : public nMenu {
public:
    dMenu(const CRect& size, CControlListener* listener, int tag, const std::shared_ptr<CDIB>& fontBitmap,
          const std::shared_ptr<CDIB>& background, int nameTag);

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    bool attached(CViewContainer& parent) override;

private:
    CEQText typingBox;
};

} // namespace sonadrift
