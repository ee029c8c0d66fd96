// Plays the window's part towards a headless frame. Any event may close the editor, so each step asks for the frame
// anew.
#include "tests/support/FrameDriver.h"

#include "platform/os/Files.h"
#include "platform/toolkit/PopupMenu.h"
#include "platform/toolkit/TextField.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <bit>
#include <ostream>

namespace sonadrift {

std::ostream& operator<<(std::ostream& stream, CPoint point) {
    return stream << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& stream, const CRect& rect) {
    return stream << rect.topLeft() << " to " << CPoint{rect.right, rect.bottom};
}

std::ostream& operator<<(std::ostream& stream, CColor colour) {
    // The unary plus promotes each channel to int. Without it a channel of 65 would be printed as
    // the letter A.
    return stream << "rgba(" << +colour.red << ", " << +colour.green << ", " << +colour.blue << ", " << +colour.alpha
                  << ')';
}

} // namespace sonadrift

namespace sonadrift::test {
namespace {

template <class Overlay>
const Overlay* overlayOf(const CFrame* frame) {
    // Null when there is no frame, no overlay or an overlay of another type, so callers need only
    // one check.
    return frame != nullptr ? dynamic_cast<const Overlay*>(frame->getOverlay()) : nullptr;
}

// An empty result may mean that no pop-up is open, as well as that no entry matches.
std::vector<std::string> titlesIn(const CFrame* frame, bool tickedOnly) {
    std::vector<std::string> titles;
    if (const auto* popup = overlayOf<PopupMenu>(frame)) {
        for (const MenuPanel::Row& row : popup->getInnermostPanel().getRows()) {
            if (!row.item.isSeparator() && (row.item.checked || !tickedOnly))
                titles.push_back(row.item.title);
        }
    }
    return titles;
}

} // namespace

SharedBitmap solidBitmap(int width, int height, CColor colour) {
    auto bitmap = std::make_shared<CBitmap>(width, height);
    CDrawContext context(*bitmap);
    context.setFillColor(colour);
    context.fillRect(bitmap->getBounds());
    return bitmap;
}

// The pixels are handed to libpng as they lie in memory, so a CColor has to be four bytes: red,
// green, blue, alpha. The height follows from the count, so 12 pixels with a width of 4 make 3
// rows. The width must not be zero.
std::string encodePng(std::span<const CColor> pixels, int width) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = static_cast<png_uint_32>(pixels.size() / width);
    image.format = PNG_FORMAT_RGBA;

    // The first call has no buffer and only works out the size. The second fills a string of that
    // many bytes.
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string bytes(size, '\0');
    EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr), 0);
    return bytes;
}

// The position is stored even without a frame, because release() takes the place of its event from
// it.
void FrameDriver::moveTo(CPoint where) {
    position = where;
    if (frame() != nullptr)
        frame()->mouseMoved(mouse());
}

void FrameDriver::press(CPoint where, CButtons buttons) {
    moveTo(where);
    // Set after the move, which still reports what was held before. The double-click flag belongs
    // to this one press, so mouseDown gets it but later moves and the release do not.
    held = buttons & ~kDoubleClick;
    if (frame() != nullptr)
        frame()->mouseDown({where.x, where.y, buttons});
}

void FrameDriver::holdModifiers(CButtons modifiers) {
    // Only the mouse buttons survive the mask. With the left button and shift held, passing
    // kControl leaves the left button and control.
    held = (held & kMouseButtons) | modifiers;
}

void FrameDriver::release() {
    if (frame() != nullptr)
        frame()->mouseUp(mouse());
    // Cleared last, since mouseUp still has to report what was held. Modifiers set by
    // holdModifiers() go as well.
    held = 0;
}

void FrameDriver::leaveWindow() {
    if (frame() != nullptr)
        frame()->mouseLeft();
}

void FrameDriver::click(CPoint where, CButtons buttons) {
    press(where, buttons);
    release();
}

void FrameDriver::doubleClick(CPoint where, CButtons buttons) {
    click(where, buttons);
    click(where, buttons | kDoubleClick);
}

void FrameDriver::drag(CPoint from, CPoint to, CButtons buttons) {
    constexpr int steps = 4;
    const CPoint way = to - from;
    press(from, buttons);
    // Multiplying before dividing makes the last step land exactly on the end point. A way of 8 is
    // covered at 2, 4, 6 and 8.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + CPoint{way.x * step / steps, way.y * step / steps});
    release();
}

bool FrameDriver::wheel(CPoint where, int notches, CButtons modifiers) {
    moveTo(where);
    // The modifiers count for this turn only, as held is left unchanged. Without a frame the
    // answer is false.
    return frame() != nullptr && frame()->mouseWheel({where.x, where.y, held | modifiers}, notches);
}

bool FrameDriver::send(const os::KeyEvent& event) {
    return frame() != nullptr && frame()->keyDown(event);
}

bool FrameDriver::key(os::Key key, CButtons modifiers) {
    return send({key, 0, modifiers});
}

bool FrameDriver::shortcut(char letter) {
    // The letter goes in as a character without a named key. It is cast straight to a code point,
    // so it should be ASCII.
    return send({os::Key::none, static_cast<char32_t>(letter), kControl});
}

void FrameDriver::type(std::string_view text) {
    // The text is decoded to UTF-32 first, so a character of several bytes makes one key event. A
    // space carries both its named key and its character.
    for (const char32_t character : os::pathFromUtf8(text).u32string())
        send({character == U' ' ? os::Key::space : os::Key::none, character, 0});
}

void FrameDriver::enter(std::string_view text) {
    // A failed expectation does not end the method, so the keys are sent all the same.
    EXPECT_TRUE(isTyping()) << "No text field is open";
    type(text);
    key(os::Key::enter);
}

bool FrameDriver::isTyping() const {
    return overlayOf<TextField>(frame()) != nullptr;
}

std::string FrameDriver::typedText() const {
    return isTyping() ? overlayOf<TextField>(frame())->getText() : std::string();
}

bool FrameDriver::isMenuOpen() const {
    return overlayOf<PopupMenu>(frame()) != nullptr;
}

std::vector<std::string> FrameDriver::menuTitles() const {
    return titlesIn(frame(), false);
}

std::vector<std::string> FrameDriver::tickedTitles() const {
    return titlesIn(frame(), true);
}

void FrameDriver::choose(std::string_view title) {
    ASSERT_TRUE(isMenuOpen()) << "No menu is open to choose " << title << " from";
    const MenuPanel& panel = overlayOf<PopupMenu>(frame())->getInnermostPanel();
    const auto rows = panel.getRows();
    const auto found = std::ranges::find_if(rows, [&](const MenuPanel::Row& row) { return row.item.title == title; });
    ASSERT_TRUE(found != rows.end()) << "The menu has no entry " << title;

    // The arrow key goes round the whole menu, and scrolls it on the way.
    const int row = static_cast<int>(found - rows.begin());
    // A row that is scrolled out of sight has an empty rectangle. The loop ends as soon as the row
    // shows, and after at most one press more than there are rows, so it cannot run for ever.
    for (std::size_t step = 0; step <= rows.size() && panel.rectOfRow(row).isEmpty(); ++step)
        key(os::Key::down);
    click(panel.rectOfRow(row).centre());
}

void FrameDriver::choose(CPoint menu, std::initializer_list<std::string_view> path) {
    click(menu);
    // A failed assertion in choose() returns from that call only. The loop then goes on to the
    // next title, so one missing entry can lead to several reported failures.
    for (const std::string_view title : path)
        choose(title);
}

// Without a request the test is marked as failed, but the caller still gets an empty request and
// runs on.
os::FileRequest FrameDriver::fileRequest() const {
    const auto request = frame() != nullptr ? frame()->getFileSelector().getPendingRequest() : std::nullopt;
    EXPECT_TRUE(request.has_value()) << "No file is being asked for";
    return request.value_or(os::FileRequest{});
}

void FrameDriver::answerFileRequest(const std::optional<std::filesystem::path>& file) {
    // Called only for its check that a file is being asked for; the result is not needed.
    fileRequest();
    if (frame() != nullptr)
        frame()->getFileSelector().answer(file);
}

void FrameDriver::idle() {
    if (editor != nullptr)
        editor->idle();
    // The frame is fetched after the editor's idle, which may have changed it.
    if (frame() != nullptr)
        frame()->idle();
}

CColor FrameDriver::pixel(CPoint where) {
    // If pixels() has reported a failure it returns nothing, and at() then throws instead of
    // reading past the end.
    return pixels(CRect::at(where, 1, 1)).at(0);
}

std::vector<CColor> FrameDriver::pixels(const CRect& area) {
    idle();
    std::vector<CColor> colours;
    // An area that is only partly inside the picture fails as a whole, and the result is empty.
    if (frame() == nullptr || !frame()->getPicture().getBounds().encloses(area)) {
        ADD_FAILURE() << area << " is not on show";
        return colours;
    }

    const CBitmap& picture = frame()->getPicture();
    for (int y = area.top; y < area.bottom; ++y) {
        // Takes one row of the area at a time. In a picture 100 wide, an area that starts at (10,
        // 2) begins at index 2 * 100 + 10 = 210.
        for (const std::uint32_t pixel :
             picture.shownPixels().subspan(y * picture.getWidth() + area.left, area.width())) {
            // Blue is the first byte in memory. On a little-endian machine 0x00112233 therefore
            // gives red 0x11, green 0x22 and blue 0x33. The fourth byte is dropped.
            const auto [blue, green, red, unused] = std::bit_cast<std::array<std::uint8_t, 4>>(pixel);
            colours.push_back({red, green, blue});
        }
    }
    return colours;
}

void FrameDriver::savePng(const std::filesystem::path& file) {
    idle();
    ASSERT_NE(frame(), nullptr);
    const CRect all = frame()->getViewSize();
    EXPECT_TRUE(os::writeFile(file, encodePng(pixels(all), all.width())));
}

} // namespace sonadrift::test
