/*
 * Draws text with GDI and reduces it to one byte of coverage a pixel. A font is handed out only
 * once load has succeeded, so measuring and rendering can rely on its metrics and on a context
 * with the font selected. Rendering draws into a magnified bitmap and averages each square of it
 * into one pixel of the mask.
 */
#include "platform/os/SystemFont.h"

#include "platform/os/windows/Native.h"

#include <type_traits>

namespace sonadrift::os {

namespace {

using OwnedObject = std::unique_ptr<void, decltype(&DeleteObject)>;
using OwnedContext = std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)>;

// The system leaves small letters jagged, whatever it is asked. So they are written this much larger and averaged down.
constexpr int magnification = 4;

// Rounds up, so that no partly covered pixel is cut off: 9 magnified pixels become (9 + 3) / 4 =
// 3.
int wholePixels(int magnifiedPixels) {
    return (magnifiedPixels + magnification - 1) / magnification;
}

// White on black with grey smoothing gives equal channels, so green can stand for all three.
std::uint8_t averageOfSquare(const RGBQUAD* corner, int pixelsPerRow) {
    int sum = 0;
    for (int y = 0; y < magnification; ++y) {
        for (int x = 0; x < magnification; ++x)
            sum += corner[y * pixelsPerRow + x].rgbGreen;
    }
    return static_cast<std::uint8_t>(sum / (magnification * magnification));
}

// Writes white on black into a bitmap, whose brightness is then the coverage.
class GdiFont final : public SystemFont {
public:
    bool load(int sizePx) {
        // A negative height asks for the size of the characters without the internal leading. Size
        // 12 becomes -48.
        font.reset(CreateFontW(-sizePx * magnification, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS,
                               L"Arial"));
        if (!font || !context)
            return false;
        SelectObject(context.get(), font.get());
        SetTextColor(context.get(), RGB(255, 255, 255));
        SetBkMode(context.get(), TRANSPARENT);
        SetTextAlign(context.get(), TA_BASELINE);
        return GetTextMetricsW(context.get(), &metrics);
    }

    // Each part is rounded by itself: 45 above and 10 below give 12 + 3 = 15, where 55 together
    // would give 14.
    int lineHeight() const override { return ascentPx() + wholePixels(metrics.tmDescent); }

    int measure(std::string_view text) override {
        const std::wstring wide = wideFromUtf8(text);
        SIZE extent{};
        GetTextExtentPoint32W(context.get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
        return wholePixels(extent.cx);
    }

    TextMask render(std::string_view text) override {
        TextMask line{measure(text), lineHeight(), {}};
        line.coverage.resize(static_cast<std::size_t>(line.width) * line.height);

        const int pixelsPerRow = line.width * magnification;
        const BITMAPINFO format = topDownFormat(pixelsPerRow, line.height * magnification);
        void* pixels = nullptr;
        const OwnedObject bitmap(CreateDIBSection(context.get(), &format, DIB_RGB_COLORS, &pixels, nullptr, 0),
                                 DeleteObject);
        // The mask keeps its full size here, with no coverage in it.
        if (!bitmap)
            return line;

        const std::wstring wide = wideFromUtf8(text);
        const HGDIOBJ previous = SelectObject(context.get(), bitmap.get());
        TextOutW(context.get(), 0, ascentPx() * magnification, wide.c_str(), static_cast<int>(wide.size()));
        // GDI may hold drawing calls back, and the pixels are read directly from memory below.
        GdiFlush();
        // A bitmap cannot be deleted while it is selected, so it leaves the context before its
        // owner goes.
        SelectObject(context.get(), previous);

        for (int y = 0; y < line.height; ++y) {
            // One row of the mask spans four of the bitmap. At a width of 10, row 2 starts at
            // pixel 2 * 4 * 40 = 320.
            const RGBQUAD* row = static_cast<const RGBQUAD*>(pixels) + y * magnification * pixelsPerRow;
            for (int x = 0; x < line.width; ++x)
                line.coverage[y * line.width + x] = averageOfSquare(row + x * magnification, pixelsPerRow);
        }
        return line;
    }

private:
    int ascentPx() const { return wholePixels(metrics.tmAscent); } // Whole, so that the baseline stays sharp.

    OwnedObject font{nullptr, DeleteObject}; // Outlives the context that it is selected into.
    OwnedContext context{CreateCompatibleDC(nullptr), DeleteDC};
    TEXTMETRICW metrics{};
};

} // namespace

std::unique_ptr<SystemFont> SystemFont::open(int sizePx) {
    auto font = std::make_unique<GdiFont>();
    // A height of zero would make GDI pick a default size.
    return sizePx > 0 && font->load(sizePx) ? std::move(font) : nullptr;
}

} // namespace sonadrift::os
