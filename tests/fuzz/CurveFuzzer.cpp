// Any text is a curve that can be rendered, edited and written down again.
#include "engine/dsp/BezierCurve.h"
#include "tests/fuzz/Fuzzer.h"

#include <algorithm>
#include <cmath>

namespace sonadrift::test {

namespace {

void check(const BezierCurve& curve) {
    std::array<float, 2048> table{};
    curve.render(table);
    require(std::ranges::all_of(table, [](float entry) { return std::abs(entry) <= 1; }),
            "a table stays within -1 to 1");

    BezierCurve copy;
    copy.fromString(curve.toString());
    require(copy.segments().size() == curve.segments().size(), "a curve's text holds all of its segments");
}

} // namespace

// What follows the first line break is a list of edits, each of three bytes: what to do, and where.
void fuzz(std::string_view bytes) {
    const std::string_view text = bytes.substr(0, bytes.find('\n'));
    BezierCurve curve;
    curve.fromString(text);
    check(curve);

    int handle = -1;
    for (std::string_view edit = bytes.substr(text.size()); edit.size() > 3; edit.remove_prefix(3)) {
        const int x = static_cast<std::uint8_t>(edit[2]) * 2 - 30;
        const int y = static_cast<std::uint8_t>(edit[3]) * 2 - 100;
        const BezierPoint point{static_cast<float>(x), static_cast<float>(y)};
        switch (static_cast<std::uint8_t>(edit[1]) % 6) {
        case 0: handle = curve.hitTest(point); break;
        case 1: curve.movePoint(handle, point); break;
        case 2: curve.insertPoint(point); break;
        case 3: curve.deletePoint(handle); break;
        case 4: curve.linearize(false, x, y); break;
        default: curve.linearize(true, x, y); break;
        }
    }
    check(curve);
}

} // namespace sonadrift::test
