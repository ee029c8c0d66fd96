// CDrawContext: draws lines, boxes, bitmaps and system text into a bitmap, never outside its clip.
#pragma once

#include "platform/toolkit/CBitmap.h"
#include "platform/toolkit/CColor.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace sonadrift {

class Typeface;

// The system's Arial, or its stand-in, at some size.
struct CFont {
    int sizePx = 0;
};

constexpr CFont kNormalFont{11};

enum CHoriTxtAlign { kLeftText, kCenterText, kRightText };

constexpr int indentFor(CHoriTxtAlign align, int sparePx) {
    return align == kLeftText ? 0 : align == kCenterText ? sparePx / 2 : sparePx;
}

// [window's thread] The offset is added to every coordinate. Colours are blended by their alpha.
class CDrawContext {
    struct State {
        CPoint offset;
        CRect clip; // In the target's pixels.
        CPoint pen;
        CColor frameColor = kBlackCColor;
        CColor fillColor = kWhiteCColor;
        CColor fontColor = kWhiteCColor;
        std::optional<CFont> font = kNormalFont;
    };

public:
    // Puts back the offset, the clip, the colours and the font when it ends. Each view is drawn inside one.
    class Scope {
    public:
        explicit Scope(CDrawContext& context) : context(context), saved(context.state) {}
        ~Scope() { context.state = saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CDrawContext& context;
        State saved;
    };

    explicit CDrawContext(CBitmap& target);
    ~CDrawContext();

    void addOffset(CPoint way) { state.offset = state.offset + way; }
    CRect getClipRect() const;
    void clipTo(const CRect& rect); // Only ever narrows the clip.

    void setFrameColor(CColor colour) { state.frameColor = colour; }
    void setFillColor(CColor colour) { state.fillColor = colour; }
    void setFontColor(CColor colour) { state.fontColor = colour; }
    void setFont(std::optional<CFont> font) { state.font = font; }

    // One pixel wide, in the frame colour. A line leaves out its end point, where the next one begins.
    void moveTo(CPoint point) { state.pen = point; }
    void lineTo(CPoint point);
    void frameRect(const CRect& rect); // Along the outermost pixels inside the rectangle.

    void fillRect(const CRect& rect);
    void fillRoundRect(const CRect& rect, int radiusPx);
    void strokeSmoothLine(CPoint from, CPoint to, float widthPx); // In the frame colour, with round ends.
    void drawBitmap(const CBitmap& bitmap, const CRect& rect, CPoint source);

    // Texts are UTF-8. The line begins at the point's x; its middle lies half the font's size above the point.
    void drawString(std::string_view text, CPoint point, bool antialias = true);
    void drawString(std::string_view text, const CRect& box, CHoriTxtAlign align); // Centred in height, cut to the box.
    int getStringWidth(std::string_view text); // -1 without a font, or for a text whose data is null.

private:
    Typeface* typeface();
    CRect visiblePart(const CRect& rect) const;
    std::uint32_t* pixelAt(int x, int y);

    template <class Coverage>
    void paint(const CRect& rect, CColor colour, Coverage coverageAt);

    CBitmap& target;
    State state;
    std::map<int, std::unique_ptr<Typeface>> typefaces; // By size, opened when first used.
};

} // namespace sonadrift
