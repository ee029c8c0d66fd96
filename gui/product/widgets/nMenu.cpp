// The menus that write their entry's title.
#include "gui/product/widgets/nMenu.h"

#include "gui/product/widgets/Gestures.h"

namespace sonadrift {

// Writes the current entry's title over a background in back buffers and then shows the finished
// picture. dMenu adds a text box for typing: a press that asks to type fills the box with the
// title and opens it, and until editing ends the menu's own picture is not drawn.
nMenu::nMenu(const CRect& size, CControlListener* listener, int tag, const std::shared_ptr<CDIB>& fontBitmap,
             const std::shared_ptr<CDIB>& background)
    : COptionMenu(size, listener, tag, background, nullptr, kCheckStyle), font(fontBitmap), buffers(size) {
    if (background)
        buffers.background.copyFrom(*background);
}

void nMenu::setCentered(bool centre) {
    centred = centre;
    setDirty(true);
}

bool nMenu::attached(CViewContainer& parent) {
    COptionMenu::attached(parent);
    buffers.captureBackground(*this);
    return true;
}

void nMenu::draw(CDrawContext& context) {
    CDIB& picture = buffers.beginDrawing();
    if (const CMenuItem* entry = getCurrent()) {
        // A title 40 pixels wide in a picture of 100 starts at 30. One of 120 starts at -10 and so
        // sticks out equally at both ends.
        const int left = centred ? (picture.getWidth() - font.getStringWidth(entry->title)) / 2 : 0;
        font.drawString(picture, left, textTopIn(picture), entry->title, whiteText, 1);
    }
    buffers.show(context, *this);
    drawHighlight(context, getViewSize());
    setDirty(false);
}

// The box reports to the same listener under a tag of its own, which tells typed text from a
// chosen entry.
dMenu::dMenu(const CRect& size, CControlListener* listener, int tag, const std::shared_ptr<CDIB>& fontBitmap,
             const std::shared_ptr<CDIB>& background, int nameTag)
    : nMenu(size, listener, tag, fontBitmap, background),
      typingBox(size, listener, nameTag, fontBitmap, nullptr, CEQText::kPlainText, true) {}

bool dMenu::attached(CViewContainer& parent) {
    nMenu::attached(parent);
    return typingBox.attached(parent);
}

void dMenu::draw(CDrawContext& context) {
    if (!typingBox.isEditing())
        nMenu::draw(context);
    setDirty(false);
}

CMouseEventResult dMenu::onMouseDown(CPoint where, CButtons buttons) {
    if (!asksToType(buttons))
        return nMenu::onMouseDown(where, buttons);
    // Typing starts from the title on show; without a current entry the box keeps the text it had.
    if (const CMenuItem* entry = getCurrent())
        typingBox.setText(entry->title);
    return typingBox.onMouseDown(where, kDoubleClick);
}

} // namespace sonadrift
