// FrameDriver: stands in for the user of a headless frame, and looks at what the frame shows.
// Points are in the frame's coordinates.
#pragma once

#include "platform/toolkit/AEffGUIEditor.h"
#include "platform/toolkit/CFrame.h"

#include <filesystem>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace sonadrift {

// For the messages of failed tests.
std::ostream& operator<<(std::ostream& stream, CPoint point);
std::ostream& operator<<(std::ostream& stream, const CRect& rect);
std::ostream& operator<<(std::ostream& stream, CColor colour);

} // namespace sonadrift

namespace sonadrift::test {

inline CPoint centreOf(const CView& view) {
    return view.getRectInFrame().centre();
}

// A bitmap of one colour, shown exactly as given.
SharedBitmap solidBitmap(int width, int height, CColor colour);

std::string encodePng(std::span<const CColor> pixels, int width);

class FrameDriver {
public:
    explicit FrameDriver(CFrame& frame) : fixedFrame(&frame) {}

    // Follows the editor as it closes and opens. While it is closed, the mouse and the keys do nothing.
    explicit FrameDriver(AEffGUIEditor& editor) : editor(&editor) {}

    // The buttons of a press stay held, with their modifier keys, until the release.
    void moveTo(CPoint where);
    void press(CPoint where, CButtons buttons = kLButton);
    void holdModifiers(CButtons modifiers); // In place of those held so far.
    void release();
    void leaveWindow();

    void click(CPoint where, CButtons buttons = kLButton);
    void doubleClick(CPoint where, CButtons buttons = kLButton);
    void drag(CPoint from, CPoint to, CButtons buttons = kLButton); // In a few steps.
    bool wheel(CPoint where, int notches, CButtons modifiers = 0);

    bool key(os::Key key, CButtons modifiers = 0);
    bool shortcut(char letter);        // With the control key.
    void type(std::string_view text);  // UTF-8.
    void enter(std::string_view text); // Types it, then Return.
    bool isTyping() const;
    std::string typedText() const; // What the open text field holds.

    // These look at the innermost open pop-up. Separators are left out.
    bool isMenuOpen() const;
    std::vector<std::string> menuTitles() const;
    std::vector<std::string> tickedTitles() const;

    // Clicks the first entry of that title, which opens it if it is a sub-menu. The test fails if there is none.
    void choose(std::string_view title);
    void choose(CPoint menu, std::initializer_list<std::string_view> path); // Clicks the menu open first.

    // The test fails if no file is being asked for.
    os::FileRequest fileRequest() const;
    void chooseFile(const std::filesystem::path& file) { answerFileRequest(file); }
    void cancelFileSelector() { answerFileRequest(std::nullopt); }

    // The editor's idle, if there is an editor, and the frame's, so the picture is up to date however little time
    // has passed. The three below it call it first.
    void idle();
    CColor pixel(CPoint where);
    std::vector<CColor> pixels(const CRect& area); // Row by row.
    void savePng(const std::filesystem::path& file);

private:
    CFrame* frame() const { return editor != nullptr ? editor->getFrame() : fixedFrame; }
    os::MouseEvent mouse() const { return {position.x, position.y, held}; }
    void answerFileRequest(const std::optional<std::filesystem::path>& file);
    bool send(const os::KeyEvent& event);

    CFrame* fixedFrame = nullptr;
    AEffGUIEditor* editor = nullptr;
    CPoint position;
    CButtons held = 0;
};

} // namespace sonadrift::test
