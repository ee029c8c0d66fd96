#include "platform/os/SystemFont.h"

#include "platform/os/windows/Native.h"

#include <algorithm>
#include <numeric>
#include <type_traits>

namespace sonadrift::os {

namespace {

using OwnedObject = std::unique_ptr<void, decltype(&DeleteObject)>;
using OwnedContext = std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)>;

// Writes white on black into a bitmap, whose brightness is then the coverage.
class GdiFont final : public SystemFont {
public:
    bool load(int sizePx) {
        font.reset(CreateFontW(-sizePx, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                               CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial"));
        if (!font || !context)
            return false;
        SelectObject(context.get(), font.get());
        SetTextColor(context.get(), RGB(255, 255, 255));
        SetBkMode(context.get(), TRANSPARENT);
        return GetTextMetricsW(context.get(), &metrics);
    }

    int lineHeight() const override { return metrics.tmHeight; }

    int measure(std::string_view text) override {
        const std::wstring wide = wideFromUtf8(text);
        SIZE extent{};
        GetTextExtentPoint32W(context.get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
        return extent.cx;
    }

    TextMask render(std::string_view text) override {
        TextMask line{measure(text), lineHeight(), {}};
        line.coverage.resize(static_cast<std::size_t>(line.width) * line.height);

        const BITMAPINFO format = topDownFormat(line.width, line.height);
        void* pixels = nullptr;
        const OwnedObject bitmap(CreateDIBSection(context.get(), &format, DIB_RGB_COLORS, &pixels, nullptr, 0),
                                 DeleteObject);
        if (!bitmap)
            return line;

        const std::wstring wide = wideFromUtf8(text);
        const std::vector<int> advances = advancesOf(wide);
        const HGDIOBJ previous = SelectObject(context.get(), bitmap.get());
        ExtTextOutW(context.get(), 0, 0, 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()), advances.data());
        GdiFlush();
        SelectObject(context.get(), previous);

        const auto* first = static_cast<const RGBQUAD*>(pixels);
        std::ranges::transform(first, first + line.coverage.size(), line.coverage.begin(), &RGBQUAD::rgbGreen);
        return line;
    }

private:
    // Left to itself, Wine spaces small letters otherwise than it measures them, and a caret would stand beside its
    // place.
    std::vector<int> advancesOf(const std::wstring& text) const {
        std::vector<int> widths(text.size());
        SIZE extent{};
        GetTextExtentExPointW(context.get(), text.c_str(), static_cast<int>(text.size()), 0, nullptr, widths.data(),
                              &extent);
        std::adjacent_difference(widths.begin(), widths.end(), widths.begin());
        return widths;
    }

    OwnedObject font{nullptr, DeleteObject}; // Outlives the context that it is selected into.
    OwnedContext context{CreateCompatibleDC(nullptr), DeleteDC};
    TEXTMETRICW metrics{};
};

} // namespace

std::unique_ptr<SystemFont> SystemFont::open(int sizePx) {
    auto font = std::make_unique<GdiFont>();
    return sizePx > 0 && font->load(sizePx) ? std::move(font) : nullptr;
}

} // namespace sonadrift::os
