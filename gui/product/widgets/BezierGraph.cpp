// The curve editor's gestures, its context menu and its picture.
#include "gui/product/widgets/BezierGraph.h"

#include "framework/ClipboardText.h"
#include "gui/product/widgets/Gestures.h"
#include "gui/product/widgets/Plot.h"

#include <array>
#include <cmath>
#include <utility>

namespace sonadrift {
namespace {

// Turns mouse gestures into edits of a shared, locked curve and draws that curve over a preview of
// its cycle. Edits go to the model under a short lock and are then announced through reportEdit.
// Drawing goes the other way: takeCurveToRender copies the curve when either dirty flag asks for
// it, renderCurveLayer rebuilds the cached layer from the copy, and draw adds the cursor on top.
// The layer starts from the background, so attached has to capture that before the first draw.
enum MenuEntry : int { copyEntry, pasteEntry, separatorEntry, linearizeAllEntry, linearizeSegmentEntry };
// Kept in the order of MenuEntry, because valueChanged compares the menu's value with those
// numbers: "Linearize All" stands at 3, as linearizeAllEntry does.
constexpr std::array menuTitles{"Copy", "Paste", "-", "Linearize All", "Linearize Segment"};
constexpr int menuAnchorPx = 10;

constexpr float grabDistancePx = 10;
constexpr float curveWidthPx = 2;
constexpr int cyclePx = BezierCurve::width;
constexpr CColor gridColour{40, 40, 40};
constexpr CColor cursorColour{60, 60, 60};

// Adding half a cell before flooring rounds to the nearest line: with cells of 25 px, 30 gives
// floor(1.7) * 25 = 25 and 40 gives floor(2.1) * 25 = 50. Without lines the single cell would pull
// points to the graph's edges, so the position is left alone.
float snapped(float position, float cell, int lines) {
    return lines > 0 ? std::floor(position / cell + 0.5F) * cell : position;
}

} // namespace

BezierGraph::BezierGraph(const CRect& size, CControlListener* listener, int tag, Guarded<BezierCurve> curve)
    : nControl(size, listener, tag), curve(curve), curveLayer(size.width(), size.height()), contextMenu(size, this, 0) {
    fillContextMenu();
}

// The menu is built anew with this copy as its listener, so its choices do not go to the graph
// copied from. needsRender is not copied and starts true, which makes the first draw fill the new
// layer.
BezierGraph::BezierGraph(const BezierGraph& other)
    : nControl(other), CControlListener(other), curve(other.curve), subdivisionsX(other.subdivisionsX),
      subdivisionsY(other.subdivisionsY), snap(other.snap), phaseDegrees(other.phaseDegrees),
      playPositionCycles(other.playPositionCycles), menuPoint(other.menuPoint), selectedHandle(other.selectedHandle),
      curveLayer(getWidth(), getHeight()), contextMenu(getViewSize(), this, 0) {
    fillContextMenu();
}

bool BezierGraph::attached(CViewContainer& parent) {
    nControl::attached(parent);
    buffers.captureBackground(*this);
    contextMenu.attached(parent);
    return true;
}

void BezierGraph::setSubdivisionsX(int lines) {
    subdivisionsX = std::clamp(lines, 0, maxSubdivisions);
    requestRender();
}

void BezierGraph::setSubdivisionsY(int lines) {
    subdivisionsY = std::clamp(lines, 0, maxSubdivisions);
    requestRender();
}

void BezierGraph::setCurveText(std::string_view text) {
    curve.lock()->fromString(text);
    requestRender();
}

void BezierGraph::setPhase(float degrees) {
    // fmod keeps the sign, so the phase stays strictly between -360 and 360. drawPreview relies on
    // that when it turns the phase into an array index.
    phaseDegrees = std::isfinite(degrees) ? std::fmod(degrees, 360.0F) : 0;
    requestRender();
}

void BezierGraph::setPlayPosition(float cycles) {
    // No requestRender here: the cursor is not part of the cached layer, so the layer can be used
    // again.
    playPositionCycles = cycles;
    setDirty(true);
}

void BezierGraph::requestRender() {
    needsRender = true;
    setDirty(true);
}

BezierPoint BezierGraph::toCurvePoint(CPoint where) const {
    return {static_cast<float>(where.x - getViewSize().left), static_cast<float>(where.y - getViewSize().top)};
}

// Lines divide the graph, so 3 lines across 200 px make 4 cells of 50. The + 1 also keeps the
// divisor above 0 when there are no lines.
BezierPoint BezierGraph::cellSize() const {
    return {static_cast<float>(getWidth()) / static_cast<float>(subdivisionsX + 1),
            static_cast<float>(getHeight()) / static_cast<float>(subdivisionsY + 1)};
}

BezierPoint BezierGraph::snapToGrid(BezierPoint point) const {
    if (!snap)
        return point;
    const BezierPoint cell = cellSize();
    return {snapped(point.x, cell.x, subdivisionsX), snapped(point.y, cell.y, subdivisionsY)};
}

CMouseEventResult BezierGraph::onMouseDown(CPoint where, CButtons buttons) {
    const BezierPoint point = toCurvePoint(where);
    float squaredDistance = 0;
    // The raw position is tested, as snapping could shift the press away from the handle under the
    // pointer. The lock is a temporary and ends with the statement.
    selectedHandle = curve.lock()->hitTest(point, &squaredDistance);

    if ((buttons & kDoubleClick) != 0 || holdsAll(buttons, kLButton | kShift)) {
        if ((buttons & kDoubleClick) != 0)
            curve.lock()->insertPoint(snapToGrid(point));
        else
            curve.lock()->deletePoint(selectedHandle);
        reportEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    if ((buttons & (kRButton | kApple)) != 0) {
        openContextMenu(where);
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }

    dragAbandoned = false;
    // The distance is squared, so the limit is too: 10 px away (100) still grabs, 11 px away (121)
    // does not.
    if (squaredDistance > grabDistancePx * grabDistancePx)
        selectedHandle = noHandle;
    // A press on a handle already counts as a move, so the handle goes to the pointer or its grid
    // point at once.
    return selectedHandle == noHandle ? kMouseEventHandled : onMouseMoved(where, buttons);
}

CMouseEventResult BezierGraph::onMouseMoved(CPoint where, CButtons buttons) {
    if (dragAbandoned || (buttons & (kLButton | kRButton)) == 0)
        return kMouseEventNotImplemented;
    curve.lock()->movePoint(selectedHandle, snapToGrid(toCurvePoint(where)));
    reportEdit();
    return kMouseEventHandled;
}

// Does not set needsRender: a rebuild after an edit hangs on the curve's own viewDirty flag.
// Callers have let go of the lock by now, so the listener may take it.
void BezierGraph::reportEdit() {
    notifyListener();
    setDirty(true);
}

void BezierGraph::fillContextMenu() {
    for (const char* title : menuTitles)
        contextMenu.addEntry(title);
}

void BezierGraph::openContextMenu(CPoint where) {
    // The choice arrives later in valueChanged, without a position, so the point of the press is
    // kept for linearize.
    menuPoint = toCurvePoint(where);
    contextMenu.setViewSize(CRect::at(where, menuAnchorPx, menuAnchorPx), false);
    contextMenu.takeFocus(); // A press would also tell the host of an edit, and the menu's tag is that of the bypass.
}

void BezierGraph::valueChanged(CControl& menu) {
    const int choice = static_cast<int>(menu.getValue());
    if (choice == copyEntry) {
        // The lock ends once the copy is made, so neither the text nor the clipboard is handled
        // under it.
        const BezierCurve copy = *curve.lock();
        setClipboardText(copy.toString());
    } else if (choice == pasteEntry) {
        paste();
    } else if (choice == linearizeAllEntry || choice == linearizeSegmentEntry) {
        curve.lock()->linearize(choice == linearizeAllEntry, static_cast<int>(menuPoint.x),
                                static_cast<int>(menuPoint.y));
        reportEdit();
    }
}

void BezierGraph::paste() {
    // Parsed into a separate curve, so the shared one stays unlocked and unchanged until the text
    // has proved to hold segments.
    BezierCurve pasted;
    pasted.fromString(getClipboardText().value_or(""));
    if (pasted.segments().empty()) // Whatever else is on the clipboard must not cost the user a drawn curve.
        return;
    *curve.lock() = pasted;
    reportEdit();
}

void BezierGraph::draw(CDrawContext& context) {
    if (const std::optional<BezierCurve> shape = takeCurveToRender())
        renderCurveLayer(*shape);

    CDIB& picture = buffers.work;
    picture.copyFrom(curveLayer);
    // fmod drops whole cycles: 2.25 puts the cursor at a quarter of cyclePx.
    const float cursorX = std::fmod(playPositionCycles * cyclePx, float{cyclePx});
    picture.drawLineAA(cursorX, 0, cursorX, static_cast<float>(picture.getHeight()), 1, cursorColour, 1);
    buffers.show(context, *this);
    setDirty(false);
}

std::optional<BezierCurve> BezierGraph::takeCurveToRender() {
    const auto model = curve.lock();
    // Cleared under the same lock that covers the copy, so no edit can slip in between the two.
    const bool curveChanged = std::exchange(model->viewDirty, false);
    // The exchange stands first so that needsRender is cleared even when the curve has changed
    // too. Behind the || it would be skipped, and the next draw would rebuild the layer again.
    return std::exchange(needsRender, false) || curveChanged ? std::optional(*model) : std::nullopt;
}

void BezierGraph::renderCurveLayer(const BezierCurve& shape) {
    curveLayer.copyFrom(buffers.background);
    drawPreview(shape);
    drawGrid();
    shape.draw(&curveLayer, curveWidthPx, 1, BezierCurve::renderStep);
}

void BezierGraph::drawPreview(const BezierCurve& shape) {
    std::array<float, cyclePx> cycle{};
    shape.render(cycle);
    const float shiftPx = phaseDegrees * cyclePx / 360;
    std::vector<float> levels(curveLayer.getWidth());
    for (int column = 0; column < curveLayer.getWidth(); ++column) {
        // Adding cyclePx keeps the index from going negative: at column 0, a phase of -90 gives
        // -1/4 + 1 = 3/4 of the cycle.
        const int entry = static_cast<int>(static_cast<float>(column) + shiftPx + cyclePx) % cyclePx;
        // Maps -1 to 0, 0 to 0.5 and 1 to 1.
        levels[column] = cycle[entry] * 0.5F + 0.5F;
    }
    fillPlot(curveLayer, levels);
}

void BezierGraph::drawGrid() {
    const BezierPoint cell = cellSize();
    for (int line = 1; line <= subdivisionsY; ++line) {
        const float y = static_cast<float>(line) * cell.y;
        curveLayer.drawLineAA(0, y, static_cast<float>(curveLayer.getWidth()), y, 1, gridColour, 1);
    }
    for (int line = 1; line <= subdivisionsX; ++line) {
        const float x = static_cast<float>(line) * cell.x;
        curveLayer.drawLineAA(x, 0, x, static_cast<float>(curveLayer.getHeight()), 1, gridColour, 1);
    }
}

} // namespace sonadrift
