// The preferences dialog's layout, and what a click on it does.
#include "gui/product/widgets/SetupWindow.h"

#include "engine/Plug.h"
#include "framework/SetupOptions.h"
#include "platform/os/Files.h"

namespace sonadrift {
namespace {

// Vertical distances count from the bottom of the tab strip.
constexpr int firstRowY = 10;
// drawOptions multiplies by the row and button pitches to place a button, and clickOption divides
// by them to find it again, so both must go on using the same constants.
constexpr int rowPitchPx = 24;
constexpr int optionNameX = 10;
constexpr int firstButtonX = 150;
constexpr int buttonPitchPx = 70;
constexpr int creditsX = 20;
// With y at 192 the button's label is written at 192 + 8 + 8 = 208, level with the last of the
// credits lines.
constexpr CPoint saveButton{180, 192};

struct CreditsLine {
    int y;
    const char* text;
};

constexpr auto creditsLines = std::to_array<CreditsLine>({
    {48, "Sonadrift v1.01"},
    {68, "A pitch-shifting delay by Quorvane."},
    {88, "Sound, code and artwork by the Sonadrift developers."},
    {108, "With thanks to everyone who makes music with it."},
    {208, "Save current state as default:"},
});

constexpr CColor buttonColour{128, 128, 128};
constexpr CColor selectedLabelColour{93, 26, 33};

// The face is 60 by 18 pixels and starts 2 below the given place, which leaves gaps of 10 between
// columns and 6 between rows. Both the drawing and the hit test of the Save button use it.
CRect buttonFace(CPoint place) {
    return {place.x, place.y + 2, place.x + 60, place.y + 20};
}

// Pages count from 0, so options on pages 0 and 1 give 1 + 2 = 3 pages, the credits included. The
// result is at least 2, even without options, so it can serve as a divisor.
int countPages() {
    int highest = 0;
    for (int option = 0; option < setupOptions().getCount(); ++option)
        highest = std::max(highest, setupOptions().getPage(option));
    return highest + 2;
}

void drawLine(CDrawContext& context, CPoint from, CPoint to) {
    context.setFrameColor(kWhiteCColor);
    context.moveTo(from);
    context.lineTo(to);
}

void drawLabel(CDrawContext& context, std::string_view label, CPoint at, CColor colour = kWhiteCColor) {
    context.setFontColor(colour);
    context.drawString(label, at);
}

void drawCentredLabel(CDrawContext& context, std::string_view label, CPoint at, CColor colour = kWhiteCColor) {
    // The point is the middle of the text, so half the measured width is taken off; 8 is added to
    // get from the given y to the one where the text is written.
    drawLabel(context, label, {at.x - context.getStringWidth(label) / 2, at.y + 8}, colour);
}

void drawButton(CDrawContext& context, std::string_view label, CPoint place, bool selected) {
    const CRect face = buttonFace(place);
    context.setFillColor(selected ? kWhiteCColor : buttonColour);
    context.fillRect(face);
    context.setFrameColor(kBlackCColor);
    context.frameRect(face);
    drawCentredLabel(context, label, {face.centre().x, place.y + 8}, selected ? selectedLabelColour : kWhiteCColor);
}

} // namespace

// The pages are counted once, here, so the options must have their pages by the time the window is
// made.
SetupWindow::SetupWindow(const CRect& size, int, CControlListener* listener, const std::shared_ptr<CDIB>&, Plug* effect)
    : nControl(size, listener, kGUIPrefsChange), effect(effect), pageCount(countPages()) {
    setTransparency(true);
}

void SetupWindow::selectPage(int page) {
    // lastPage stands for the credits, however many pages there are. Other numbers are stored as
    // they come, so a caller passes 0 to pageCount - 1.
    selectedPage = page == lastPage ? pageCount - 1 : page;
    setDirty(true);
}

CPoint SetupWindow::saveButtonPlace() const {
    return {saveButton.x, stripHeight() + saveButton.y};
}

void SetupWindow::draw(CDrawContext& context) {
    const CDrawContext::Scope scope(context);
    // From here on, coordinates count from the view's own corner, as they do in onMouseDown once
    // it has subtracted that corner.
    context.addOffset(getViewSize().topLeft());
    context.setFont(kNormalFont);
    drawTabs(context);
    // drawOptions needs the list empty, because it takes the list's size as the number of the next
    // row.
    rowOptions.clear();
    if (showsCredits())
        drawCredits(context);
    else
        drawOptions(context);
    setDirty(false);
}

void SetupWindow::drawTabs(CDrawContext& context) const {
    const int tabWidth = getWidth() / pageCount;
    for (int page = 0; page < pageCount; ++page) {
        const int left = page * tabWidth;
        if (page > 0)
            drawLine(context, {left, 0}, {left, stripHeight()});
        // A line under a tab closes it off from the page below.
        if (page != selectedPage) // The selected tab stays open towards its page.
            drawLine(context, {left, stripHeight()}, {left + tabWidth, stripHeight()});
        // drawCentredLabel adds 8 to the y it is given, so the text is written 3 pixels below the
        // middle of the strip.
        drawCentredLabel(context, page == pageCount - 1 ? "Credits" : "Preferences",
                         {left + tabWidth / 2, stripHeight() / 2 - 5});
    }
}

void SetupWindow::drawCredits(CDrawContext& context) const {
    for (const CreditsLine& line : creditsLines)
        drawLabel(context, line.text, {creditsX, stripHeight() + line.y});
    drawButton(context, "Save", saveButtonPlace(), saved);
}

void SetupWindow::drawOptions(CDrawContext& context) {
    const SetupOptions& options = setupOptions();
    for (int option = 0; option < options.getCount(); ++option) {
        if (options.getPage(option) != selectedPage)
            continue;
        // Rows count the options of this page alone: the third one found has row 2 and lies 10 +
        // 48 pixels below the strip. The option joins the list at the end of the pass, so the size
        // is still its own row here.
        const int y = stripHeight() + firstRowY + rowPitchPx * static_cast<int>(rowOptions.size());
        const std::string name = options.getName(option).value_or("");
        drawLabel(context, name, {optionNameX, y + 16});
        for (int choice = 0; choice < options.getValueCount(option); ++choice) {
            drawButton(context, options.getValueName(option, choice).value_or(""),
                       {firstButtonX + buttonPitchPx * choice, y}, options.getValue(name) == choice);
        }
        rowOptions.push_back(option);
    }
}

CMouseEventResult SetupWindow::onMouseDown(CPoint where, CButtons buttons) {
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    const CPoint point = where - getViewSize().topLeft();
    // At a width of 600 with 3 pages, x = 450 gives page 2. The clamp keeps x = 600, which would
    // give 3, on the last page, and the lower bound of 1 keeps a width of 0 from being divided by.
    if (point.y > 0 && point.y < stripHeight())
        selectPage(std::clamp(point.x * pageCount / std::max(getWidth(), 1), 0, pageCount - 1));
    else if (!showsCredits())
        clickOption(point);
    else if (buttonFace(saveButtonPlace()).contains(point))
        saveDefaultBank();
    return kMouseEventHandled;
}

// The divisions round towards zero, so the first row and the first column reach a little beyond their buttons.
void SetupWindow::clickOption(CPoint point) {
    // With a strip of 40, y = 100 gives 50 / 24 = row 2. The gap after a button counts as that
    // button: x = 215 gives 65 / 70 = column 0, though the face ends at 210.
    const int row = (point.y - stripHeight() - firstRowY) / rowPitchPx;
    const int column = (point.x - firstButtonX) / buttonPitchPx;
    if (row < 0 || row >= std::ssize(rowOptions))
        return;
    SetupOptions& options = setupOptions();
    const int option = rowOptions[row];
    // Options differ in how many values they have, so the column is held against the count of the
    // one that was hit.
    if (column < 0 || column >= options.getValueCount(option))
        return;
    // The column is stored as the value itself, which matches the comparison in drawOptions. It is
    // stored before the listener is told, so a listener that reads the options finds the new
    // choice.
    options.setValue(options.getName(option).value_or(""), column);
    notifyListener();
    setDirty(true);
}

void SetupWindow::saveDefaultBank() {
    const std::filesystem::path& file = effect->getDefaultBankPath();
    std::error_code ignored; // Without the folder, writing fails too.
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The outcome decides how drawCredits shows the Save button, and each click sets it anew.
    saved = os::writeFile(file, effect->getChunk(false));
    setDirty(true);
}

} // namespace sonadrift
