// BezierCurve: the shape of an LFO, as joined cubic segments from left to right. It is a plain value of fixed size,
// so the audio thread can replace and render one; programs and the clipboard carry it as text.
#pragma once

#include "engine/dsp/BezierSegment.h"
#include "engine/dsp/CurveText.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace sonadrift {

constexpr std::string_view sineCurveText = "0,0.5,0.5,0.5,0.2,0.0,0.3,0,0.5,0.5,1,0.5,0.7,1,0.8,1";

class BezierCurve {
public:
    static constexpr int width = BezierSegment::boxWidth;
    static constexpr int height = BezierSegment::boxHeight;
    static constexpr int maxSegments = 34;
    static constexpr float renderStep = 0.04F;

    // The text has eight numbers per segment, as fractions of the box. Any text gives a usable, perhaps empty, curve.
    void fromString(std::string_view text) noexcept; // [any thread] Does not allocate.
    CurveText toText() const noexcept;               // [any thread] Does not allocate.
    std::string toString() const { return std::string(toText().view()); }

    std::span<const BezierSegment> segments() const noexcept { return std::span(storage).first(count); }
    void render(std::span<float> table) const noexcept; // Entries that no segment covers keep their values.

    // A handle names a point: 4 x the segment's index + its BezierSegment::Role. An empty curve has only -1.
    int hitTest(BezierPoint point, float* squaredDistance = nullptr) const noexcept;
    void movePoint(int handle, BezierPoint point) noexcept;
    void insertPoint(BezierPoint point) noexcept;
    void deletePoint(int handle) noexcept;
    void linearize(bool all, int x, int y) noexcept; // Every segment, or the one with the point nearest to x, y.

    // [window's thread] Defined beside the curve editor, which keeps the engine free of graphics.
    void draw(CDIB* target, float lineWidth, float opacity, float step) const;

    // Every change sets both; the engine and the editor each clear their own.
    bool tableDirty = true;
    bool viewDirty = true;

private:
    bool hasHandle(int handle) const noexcept;
    void removeSegment(int index) noexcept;
    void markChanged() noexcept { tableDirty = viewDirty = true; }

    std::array<BezierSegment, maxSegments> storage{{{{0, 138}, {width, 138}, {109, 0}, {327, height}}}};
    int count = 1;
};

} // namespace sonadrift
