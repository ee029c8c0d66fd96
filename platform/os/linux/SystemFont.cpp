#include "platform/os/SystemFont.h"

#include "platform/os/ModuleWide.h"
#include "platform/os/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <string>

namespace sonadrift::os {

namespace {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

int wholePixels(FT_Pos sixtyFourths) {
    return static_cast<int>((sixtyFourths + 32) >> 6);
}

// The search uses a configuration of its own: the shared one is the host's, and would outlive the module.
std::string findFontFile() {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Arial:scalable")));
    if (!config || !wanted)
        return {};

    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(file);
}

class FreeTypeFont final : public SystemFont {
public:
    bool load(const std::string& file, int sizePx);

    int lineHeight() const override { return ascentPx() + wholePixels(-face->size->metrics.descender); }
    int measure(std::string_view text) override;
    TextMask render(std::string_view text) override;

private:
    struct Glyph {
        TextMask ink;
        int left = 0;
        int top = 0; // Below the top of the line.
        int advance = 0;
    };

    int ascentPx() const { return wholePixels(face->size->metrics.ascender); }
    const Glyph& takeGlyph(std::string_view& text);

    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    std::map<char32_t, Glyph> glyphs;
};

bool FreeTypeFont::load(const std::string& file, int sizePx) {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0)
        return false;
    library.reset(newLibrary);

    FT_Face newFace = nullptr;
    if (FT_New_Face(newLibrary, file.c_str(), 0, &newFace) != 0)
        return false;
    face.reset(newFace);
    return FT_Set_Pixel_Sizes(newFace, 0, sizePx) == 0;
}

const FreeTypeFont::Glyph& FreeTypeFont::takeGlyph(std::string_view& text) {
    constexpr char32_t replacementCharacter = 0xFFFD;
    const char32_t character = takeCharacter(text).value_or(replacementCharacter);
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew || FT_Load_Char(face.get(), character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return glyph;

    const FT_GlyphSlotRec& slot = *face->glyph;
    glyph = {{static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows), {}},
             slot.bitmap_left,
             ascentPx() - slot.bitmap_top,
             wholePixels(slot.advance.x)};
    for (int y = 0; y < glyph.ink.height; ++y) {
        const unsigned char* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        glyph.ink.coverage.insert(glyph.ink.coverage.end(), row, row + glyph.ink.width);
    }
    return glyph;
}

int FreeTypeFont::measure(std::string_view text) {
    int width = 0;
    while (!text.empty())
        width += takeGlyph(text).advance;
    return width;
}

TextMask FreeTypeFont::render(std::string_view text) {
    TextMask line{measure(text), lineHeight(), {}};
    line.coverage.resize(static_cast<std::size_t>(line.width) * line.height);

    for (int pen = 0; !text.empty();) {
        const auto& [ink, left, top, advance] = takeGlyph(text);
        for (int y = std::max(-top, 0); y < std::min(ink.height, line.height - top); ++y) {
            for (int x = std::max(-pen - left, 0); x < std::min(ink.width, line.width - pen - left); ++x) {
                std::uint8_t& coverage = line.coverage[(top + y) * line.width + pen + left + x];
                coverage = std::max(coverage, ink.coverage[y * ink.width + x]);
            }
        }
        pen += advance;
    }
    return line;
}

} // namespace

std::unique_ptr<SystemFont> SystemFont::open(int sizePx) {
    static const ModuleWide<std::string> file(findFontFile());
    auto font = std::make_unique<FreeTypeFont>();
    return sizePx > 0 && font->load(*file, sizePx) ? std::move(font) : nullptr;
}

} // namespace sonadrift::os
