// Makes and reads small bitmaps for tests of software drawing.
#pragma once

#include "gui/framework/CDIB.h"

#include <map>
#include <utility>

namespace sonadrift::test {

constexpr int smallFontBitmap = 101;
constexpr int largeFontBitmap = 102;

inline std::shared_ptr<CDIB> filledDIB(int width, int height, std::uint32_t pixel) {
    auto bitmap = std::make_shared<CDIB>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap->pixelAt(x, y) = pixel;
    }
    return bitmap;
}

// Each pixel says where it lies: x in its green byte, y in its blue one.
inline std::shared_ptr<CDIB> numberedDIB(int width, int height, std::uint32_t alphaAndRed = 0) {
    auto bitmap = std::make_shared<CDIB>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap->pixelAt(x, y) = alphaAndRed | x << 8 | y;
    }
    return bitmap;
}

using Ink = std::map<std::pair<int, int>, std::uint32_t>; // By x, then y.

// Every pixel that differs from the paper.
inline Ink inkOf(const CDIB& bitmap, std::uint32_t paper = 0) {
    Ink ink;
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        for (int x = 0; x < bitmap.getWidth(); ++x) {
            if (bitmap.pixelAt(x, y) != paper)
                ink[{x, y}] = bitmap.pixelAt(x, y);
        }
    }
    return ink;
}

inline Ink block(const CRect& area, std::uint32_t pixel) {
    Ink ink;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            ink[{x, y}] = pixel;
    }
    return ink;
}

} // namespace sonadrift::test
