/*
 * Builds an editor from nothing but the effect's parameters and a font. openGeneric lays out a
 * grid of cells, gives the three widgets in each the parameter's index as their tag, and then
 * sends the current values to them through setParameter. The widgets paint into back buffers, show
 * them and draw their outline last. Typed text goes back through the editor, which turns it into a
 * parameter value.
 */
#include "gui/framework/GenericWidgets.h"

#include "gui/framework/VGEditor.h"

#include <cmath>
#include <numbers>

namespace sonadrift {

namespace {

// Cut from its end until it fits, and without a full stop that the cut leaves dangling.
std::string shortened(std::string text, const BitmapFont& font, int width) {
    // Measures again after each character, as the font decides the width. If "12.34" has to be cut
    // to "12.", the result is "12". An empty text ends the loop.
    while (!text.empty() && font.getStringWidth(text) > width)
        text.pop_back();
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

void drawCaption(CDIB& target, const BitmapFont& font, std::string_view text) {
    constexpr std::uint32_t white = 0xFFFFFF;
    constexpr int captionHeight = 10;

    // Centres the text both ways. In a box 40 wide and 10 high, a text 24 wide starts at x 8 and y
    // 0.
    font.drawString(target, (target.getWidth() - font.getStringWidth(text)) / 2,
                    (target.getHeight() - captionHeight) / 2, text, white);
}

// Angles run clockwise from straight down.
PointF directionOf(double degrees) {
    // With y growing downwards, 0 degrees gives (0, 1), 90 gives (-1, 0), which is left, and 180
    // gives (0, -1), which is up.
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(-std::sin(radians)), static_cast<float>(std::cos(radians))};
}

} // namespace

void VGEditor::openGeneric(void* parentWindow, int fontBitmap) {
    constexpr int cellsPerRow = 12;
    constexpr CPoint cellSize{50, 100};
    constexpr CRect nameRect{10, 10, 50, 20};
    constexpr CRect dialRect{10, 20, 50, 60};
    constexpr CRect valueRect{10, 70, 50, 80};

    // Closes an editor that is still open and makes this the window's thread, so the values set
    // below arrive at once. Without a callback, the frame passes clicks straight on to the
    // controls.
    createFrame(parentWindow, nullptr);
    CFrame& views = *getFrame();
    const std::shared_ptr<const CDIB> font = getCachedBitmap(fontBitmap);
    const int parameterCount = getEffect().getAeffect().numParams;

    for (int index = 0; index < parameterCount; ++index) {
        // With 12 cells in a row, index 13 lands in column 1 of row 1, at (50, 100).
        const CPoint cell{index % cellsPerRow * cellSize.x, index / cellsPerRow * cellSize.y};
        const float value = getParameter(index);
        views.addView(std::make_unique<CParamName>(nameRect.movedBy(cell), this, index, font, *this));
        // The default is the value that the parameter has as the editor opens.
        views.addView(std::make_unique<CLineDial>(dialRect.movedBy(cell), this, index)).setDefaultValue(value);
        views.addView(std::make_unique<CText>(valueRect.movedBy(cell), this, index, font, *this))
            .setDefaultValue(value);
    }

    // Comes before the collecting, so that controls which an override adds are listed too. The
    // loop after it needs that list, because setParameter finds controls by tag.
    viewsCreated();
    collectControls();
    for (int index = 0; index < parameterCount; ++index)
        setParameter(index, getParameter(index));
}

CParamName::CParamName(const CRect& size, CControlListener* listener, int tag, std::shared_ptr<const CDIB> fontStrip,
                       const VGEditor& editor)
    : nControl(size, listener, tag), font(std::move(fontStrip)), name(editor.getParameterName(tag)) {
    CControl::setDirty(true);
}

void CParamName::draw(CDrawContext& context) {
    // The cut name replaces the full one, which was read once in the constructor.
    name = shortened(name, font, getWidth());
    drawCaption(buffers.beginDrawing(), font, name);
    buffers.show(context, *this);
    drawHighlight(context, getViewSize());
}

bool CParamName::isTypeOf(std::string_view className) const {
    return className == "CParamName" || nControl::isTypeOf(className);
}

void CLineDial::draw(CDrawContext& context) {
    constexpr int firstDegree = 45;
    constexpr int sweepDegrees = 270;

    CDIB& work = buffers.beginDrawing();
    const CRect& rect = getViewSize();
    const int radius = getWidth() / 2 - 2;
    // The buffer starts at the widget's own corner, so the centre is taken relative to that and
    // not to the frame.
    const CPoint centre = CPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2} - rect.topLeft();
    const auto plot = [&](PointF direction, int along, float across, float grey, float alpha) {
        const auto distance = static_cast<float>(along);
        work.blendPixelAA(static_cast<float>(centre.x) + distance * direction.x + across * direction.y,
                          static_cast<float>(centre.y) + distance * direction.y + across * direction.x, grey, grey,
                          grey, alpha, alpha, alpha);
    };

    // Plots 270 points one degree apart, from 45 to 314, which leaves a quarter of the circle open
    // at the bottom.
    for (int degree = firstDegree; degree < firstDegree + sweepDegrees; ++degree)
        plot(directionOf(degree), radius, 0, 128, 0);

    // A value of 0 points to 45 degrees at the lower left, 0.5 to 180, straight up, and 1 to 315
    // at the lower right.
    const PointF pointer = directionOf(getValue() * sweepDegrees + firstDegree);
    for (int distance = 0; distance < radius; ++distance) {
        plot(pointer, distance, 0, 255, 255);
        plot(pointer, distance, 1, 64, 0);
        plot(pointer, distance, -1, 64, 0);
    }

    buffers.show(context, *this);
    drawHighlight(context, rect);
}

bool CLineDial::isTypeOf(std::string_view className) const {
    return className == "CLineDial" || CKnob::isTypeOf(className);
}

CText::CText(const CRect& size, CControlListener* listener, int tag, std::shared_ptr<const CDIB> fontStrip,
             VGEditor& editor)
    : CTextEdit(size, nullptr, tag, editor.getParameterDisplay(tag, 0)), editor(editor), valueListener(listener),
      bitmapFont(std::move(fontStrip)), buffers(size) {
    setFontColor(kBlackCColor);
    setBackColor(kWhiteCColor);
    setTransparency(true);
    CControl::setDirty(true);
}

void CText::refreshText() {
    setText(editor.getParameterDisplay(getTag(), 0));
}

void CText::setValue(float newValue) {
    CTextEdit::setValue(newValue);
    // The text is asked of the editor and not made from newValue, so it reads as the parameter's
    // own display.
    refreshText();
}

void CText::draw(CDrawContext& context) {
    if (isTyping())
        return CTextEdit::draw(context);
    setText(shortened(getText(), bitmapFont, getWidth()));
    drawCaption(buffers.beginDrawing(), bitmapFont, getText());
    buffers.show(context, *this);
    drawHighlight(context, getViewSize());
}

CMouseEventResult CText::onMouseDown(CPoint /*where*/, CButtons buttons) {
    if ((buttons & kLButton) == 0 || hasFocus())
        return kMouseEventNotHandled;
    beginEdit();
    // Fetches the full text again, since draw may have left a shortened one in its place.
    refreshText();
    takeFocus();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CText::looseFocus() {
    // While the view has the focus, this only asks the frame to take it away. The rest runs when
    // the method is called without the focus.
    if (hasFocus())
        return getFrame()->setFocusView(nullptr);

    // Holds the edit open, so that the typed value lies inside it for the host and for undo.
    const bool wasTyping = isTyping();
    if (wasTyping)
        beginEdit();
    CTextEdit::looseFocus();
    // Only Return hands the text to the parameter. After any other way out, refreshText replaces
    // what was typed with the parameter's display.
    if (wasTyping && wasReturnPressed()) {
        editor.setParameterFromText(getTag(), std::string(getText()), 0);
        if (valueListener)
            valueListener->valueChanged(*this);
    }
    refreshText();
    setDirty(true);
    if (wasTyping)
        endEdit();
}

bool CText::isTypeOf(std::string_view className) const {
    return className == "CText" || CTextEdit::isTypeOf(className);
}

} // namespace sonadrift
