// BezierGraph: the editor of an LFO's curve, over a preview of one cycle and under a cursor at the LFO's position.
// The curve is the effect's own and the audio thread needs it too, so the graph locks it only to make one edit or to
// take a copy, and never while it draws or calls anyone.
#pragma once

#include "engine/dsp/BezierCurve.h"
#include "framework/Guard.h"
#include "gui/framework/nControl.h"
#include "platform/toolkit/COptionMenu.h"

namespace sonadrift {

// [window's thread] The listener hears of every edit that the user makes.
class BezierGraph : public nControl, public CControlListener {
public:
    static constexpr int maxSubdivisions = 15;

    BezierGraph(const CRect& size, CControlListener* listener, int tag, Guarded<BezierCurve> curve);
    BezierGraph(const BezierGraph& other);

    void setSnap(bool toGrid) { snap = toGrid; }
    void setSubdivisionsX(int lines); // Held to 0..maxSubdivisions.
    void setSubdivisionsY(int lines);
    void setCurveText(std::string_view text);
    void setPhase(float degrees);
    void setPlayPosition(float cycles);
    void abandonDrag() { dragAbandoned = true; } // The mouse edits nothing more until its next press.

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    bool attached(CViewContainer& parent) override;
    void valueChanged(CControl& menu) override; // A choice from the context menu.

    bool isTypeOf(std::string_view name) const override { return name == "BezierGraph" || CControl::isTypeOf(name); }
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<BezierGraph>(*this); }

private:
    static constexpr int noHandle = -1;

    BezierPoint toCurvePoint(CPoint where) const;
    BezierPoint cellSize() const;
    BezierPoint snapToGrid(BezierPoint point) const;

    void fillContextMenu();
    void openContextMenu(CPoint where);
    void paste();
    void reportEdit();

    void requestRender();
    std::optional<BezierCurve> takeCurveToRender();
    void renderCurveLayer(const BezierCurve& shape);
    void drawPreview(const BezierCurve& shape);
    void drawGrid();

    Guarded<BezierCurve> curve;
    int subdivisionsX = 0;
    int subdivisionsY = 0;
    bool snap = false;
    float phaseDegrees = 0;
    float playPositionCycles = 0;
    BezierPoint menuPoint;
    int selectedHandle = noHandle; // May go stale when the effect replaces the curve; the curve checks every handle.
    bool dragAbandoned = false;
    bool needsRender = true;
    CDIB curveLayer; // Everything but the cursor, which is all that changes from tick to tick.
    COptionMenu contextMenu;
};

} // namespace sonadrift
