// How an LFO's curve and its handles look. The engine declares these operations, and only the curve editor calls them.
#include "engine/dsp/BezierCurve.h"
#include "gui/framework/CDIB.h"

namespace sonadrift {
namespace {

// Paints a curve together with the handles by which it is edited. BezierCurve::draw takes the
// segments in order and for each one lays down the line as straight pieces, then the handles on
// top. Points go to the bitmap unconverted, so they must already be in its coordinates.
constexpr CColor curveColour{235, 227, 212};
constexpr CColor jointColour{125, 170, 194};
constexpr CColor controlColour{130, 116, 61};
constexpr CColor tangentColour{194, 180, 125};

void drawJoint(CDIB& target, BezierPoint at) {
    constexpr double halfSizePx = 5;
    target.drawSquareAA(at.x, at.y, halfSizePx, jointColour, 0.5F);
}

void drawControlPoint(CDIB& target, BezierPoint at) {
    constexpr double radiusPx = 3;
    // Sixteen chords for each quarter make a polygon of 64 sides.
    constexpr int chordsPerQuarter = 16;
    target.fillCircleAA(at.x, at.y, radiusPx, controlColour, 1, chordsPerQuarter);
}

void drawTangent(CDIB& target, BezierPoint joint, BezierPoint control) {
    target.drawLineAA(joint.x, joint.y, control.x, control.y, 1, tangentColour, 1);
}

} // namespace

void BezierSegment::draw(float step, CDIB* target, float lineWidth, float opacity) const {
    forEachPiece(step, [=](BezierPoint from, BezierPoint to) {
        target->drawLineAA(from.x, from.y, to.x, to.y, lineWidth, curveColour, opacity);
    });
}

// Neighbouring segments share a joint, so a segment draws its end and leaves its start to the one
// before it.
void BezierSegment::drawHandles(CDIB* target, bool withStart) const {
    if (withStart)
        drawJoint(*target, start);
    drawControlPoint(*target, control1);
    drawControlPoint(*target, control2);
    drawJoint(*target, end);
    drawTangent(*target, start, control1);
    drawTangent(*target, end, control2);
}

void BezierCurve::draw(CDIB* target, float lineWidth, float opacity, float step) const {
    for (const BezierSegment& segment : segments()) {
        segment.draw(step, target, lineWidth, opacity);
        // Comparing addresses picks out the first segment, the only one with no predecessor to
        // draw its start. Three segments thus show four joints, each drawn once.
        segment.drawHandles(target, &segment == segments().data());
    }
}

} // namespace sonadrift
