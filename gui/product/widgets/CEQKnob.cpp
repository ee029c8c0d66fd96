// The knob's picture and its gestures.
#include "gui/product/widgets/CEQKnob.h"

#include "gui/product/widgets/Gestures.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace sonadrift {
namespace {

// Draws a knob from a film strip with a modulation ring over it, and adapts the toolkit knob's
// mouse gestures. The setters store state and mark the view dirty; draw then composes frame and
// ring in a back buffer, over the background captured in attached. Presses and moves go through
// the same button translation on their way to CKnob, so a right drag stays fine throughout. The
// cursor is hidden once CKnob accepts a press, and shown again on release, cancellation or loss of
// focus.
constexpr int frameHeightPx = 45;
constexpr double sweepDegrees = 270;
constexpr float fineDragSlowdown = 20;

constexpr CColor ringColour{135, 167, 191};
constexpr float pointerClearanceTurns = 0.035F;
constexpr float shortestRingTurns = 0.01F;
constexpr int ringPieces = 8;

// Clockwise from straight down.
float toTurns(float value) {
    // The sweep of 270 degrees is 0.75 of a turn, with 0.125 left free on either side of straight
    // down: 0 gives 0.125, 0.5 gives 0.5 (straight up) and 1 gives 0.875.
    return static_cast<float>(value * 0.75 + 0.125);
}

CButtons withRightAsFineDrag(CButtons buttons) {
    return (buttons & kRButton) != 0 ? buttons | kLButton | kShift : buttons;
}

} // namespace

CEQKnob::CEQKnob(const CRect& size, CControlListener* listener, int tag, std::shared_ptr<CDIB> filmStrip)
    : CKnob(size, listener, tag), nControlMouse(static_cast<CView&>(*this)), buffers(size),
      filmStrip(std::move(filmStrip)) {
    setZoomFactor(fineDragSlowdown);
}

void CEQKnob::setDisabled(bool disable) {
    disabled = disable;
    setDirty(true);
}

void CEQKnob::setModulationValue(float modulated) {
    const float shown = modulated > 0 ? std::min(modulated, 1.0F) : 0; // Not a number counts as 0.
    if (std::exchange(modulationValue, shown) != shown)
        setDirty(true);
}

bool CEQKnob::attached(CViewContainer& parent) {
    CKnob::attached(parent);
    buffers.captureBackground(*this);
    return true;
}

void CEQKnob::draw(CDrawContext& context) {
    CDIB& picture = buffers.beginDrawing();
    // Frames are stacked downwards, so frame 90 starts at row 45 * 90 = 4050. Without a strip only
    // the ring is drawn.
    if (filmStrip)
        filmStrip->blendOnto(picture, picture.getBounds(), {0, frameHeightPx * frameIndex()});
    drawRing(picture);
    buffers.show(context, *this);
    drawHighlight(context, getViewSize());
    setDirty(false);
}

int CEQKnob::frameIndex() const {
    if (disabled)
        return 0;
    // The middle value is frame 0. A value of 0.75 gives 67.5, cut to 67, while 0 gives -135,
    // which wraps to 225.
    const int degrees = static_cast<int>((getBoundedValue() - 0.5) * sweepDegrees);
    return degrees < 0 ? degrees + 360 : degrees;
}

void CEQKnob::drawRing(CDIB& picture) const {
    const float pointer = toTurns(getBoundedValue());
    const float farEnd = toTurns(modulationValue);
    if (std::abs(pointer - farEnd) < pointerClearanceTurns)
        return;
    // The ring stops short of the pointer on the side facing the modulated value: a value of 0.5
    // modulated to 0.9 has its pointer at 0.5 and its ring from 0.535 to 0.8 turns.
    const float nearEnd = pointer > farEnd ? pointer - pointerClearanceTurns : pointer + pointerClearanceTurns;
    // minmax returns references, so both arguments have to be named variables and not temporaries.
    const auto [low, high] = std::minmax(nearEnd, farEnd);
    if (high - low <= shortestRingTurns)
        return;

    const double radius = 0.35 * std::min(picture.getWidth(), picture.getHeight());
    const CPoint centre{picture.getWidth() / 2, picture.getHeight() / 2 - 1};
    // Angle 0 points down because y grows downwards. Subtracting the sine makes a quarter turn
    // point left, which is clockwise.
    const auto pointAt = [centre](double angle, double distance) {
        return PointF{static_cast<float>(centre.x - distance * std::sin(angle)),
                      static_cast<float>(centre.y + distance * std::cos(angle))};
    };

    // Out along the rim and back along the inner edge.
    std::array<PointF, 2 * (ringPieces + 1)> outline{};
    for (int i = 0; i <= ringPieces; ++i) {
        const double angle = 2 * std::numbers::pi * (high + static_cast<double>(i) / ringPieces * (low - high));
        outline[i] = pointAt(angle, radius + 2);
        // Filled from the back, so points i and 17 - i share an angle and the 18 points go round
        // the band without crossing it.
        outline[outline.size() - 1 - i] = pointAt(angle, radius - 4);
    }
    picture.fillPolygonAA(outline, ringColour, 1);
}

CMouseEventResult CEQKnob::onMouseDown(CPoint where, CButtons buttons) {
    if (disabled)
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    if ((buttons & kApple) != 0)
        return kMouseEventNotImplemented;
    if ((buttons & kDoubleClick) != 0 || holdsAll(buttons, kLButton | kAlt)) {
        checkDefaultValue(resetClick);
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    const CMouseEventResult result = CKnob::onMouseDown(where, withRightAsFineDrag(buttons));
    if (result == kMouseEventHandled)
        showCursor(false, true);
    return result;
}

CMouseEventResult CEQKnob::onMouseMoved(CPoint where, CButtons buttons) {
    return CKnob::onMouseMoved(where, withRightAsFineDrag(buttons));
}

CMouseEventResult CEQKnob::onMouseUp(CPoint where, CButtons buttons) {
    showCursor(true, true);
    return CKnob::onMouseUp(where, buttons);
}

void CEQKnob::onInteractionCancelled() {
    showCursor(true, true);
    CKnob::onInteractionCancelled();
}

void CEQKnob::looseFocus() {
    showCursor(true, true);
}

bool CEQKnob::onWheel(CPoint where, float notches, CButtons buttons) {
    return turnByWheel(*this, where, notches, buttons);
}

} // namespace sonadrift
