// The widgets of the generic editor, which needs no description and no artwork but a font. They draw on black.
#pragma once

#include "gui/framework/BitmapFont.h"
#include "gui/framework/CHighlightControl.h"
#include "gui/framework/nControl.h"
#include "platform/toolkit/CKnob.h"
#include "platform/toolkit/CTextEdit.h"

namespace sonadrift {

class VGEditor;

// A parameter's name.
class CParamName : public nControl, public CHighlightControl {
public:
    CParamName(const CRect& size, CControlListener* listener, int tag, std::shared_ptr<const CDIB> fontStrip,
               const VGEditor& editor);

    void draw(CDrawContext& context) override;
    bool isTypeOf(std::string_view className) const override;
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<CParamName>(*this); }

private:
    BitmapFont font;
    std::string name;
};

// A knob drawn as an arc with a pointer.
class CLineDial : public CKnob, public CHighlightControl {
public:
    CLineDial(const CRect& size, CControlListener* listener, int tag) : CKnob(size, listener, tag), buffers(size) {}

    void draw(CDrawContext& context) override;
    bool isTypeOf(std::string_view className) const override;
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<CLineDial>(*this); }

private:
    BackBuffers buffers;
};

// A parameter's value as text. A click opens it for typing, and Return sets the parameter.
class CText : public CTextEdit, public CHighlightControl {
public:
    CText(const CRect& size, CControlListener* listener, int tag, std::shared_ptr<const CDIB> fontStrip,
          VGEditor& editor);

    void setValue(float newValue) override;
    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    void looseFocus() override;
    bool isTypeOf(std::string_view className) const override;
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<CText>(*this); }

private:
    void refreshText();

    VGEditor& editor;
    CControlListener* valueListener; // Kept from the base class, which would report a text before it is a value.
    BitmapFont bitmapFont;
    BackBuffers buffers;
};

} // namespace sonadrift
