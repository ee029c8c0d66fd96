// The layout and the look of a pop-up menu.
#include "platform/toolkit/MenuPanel.h"

#include "platform/os/Utf8.h"
#include "platform/toolkit/CFrame.h"

namespace sonadrift {
namespace {

// Turns a menu's entries into rows, places them in columns on a sheet that starts at 0, 0, and
// paints them. droppedFrom and beside run the same course: the constructor copies and measures the
// entries, fitInto settles columns, scrolling and size, and then the panel's rectangle is moved to
// its place in the frame. Rows stay in the sheet's coordinates; sheetCorner, which includes the
// scroll position, leads from there to the frame for drawing and hit testing alike.
constexpr CFont menuFont{12};
constexpr int rowHeightPx = 20;
constexpr int separatorHeightPx = 9;
constexpr int tickRoomPx = 22;
constexpr int arrowRoomPx = 18;
constexpr int maxColumnWidthPx = 240;
constexpr int paddingPx = 4;
constexpr int scrollStripPx = 14;
constexpr int gapPx = 2; // To the anchor and to the frame's edges.
constexpr int cornerPx = 6;
constexpr int shadowPx = 6;
constexpr CPoint shadowDrop{0, 2};
constexpr float strokePx = 1.5F;

constexpr CColor shadowLayerColour{0, 4, 10, 26};
constexpr CColor edgeColour{58, 92, 120};
constexpr CColor panelColour{17, 35, 52};
constexpr CColor ruleColour{41, 68, 92};
constexpr CColor highlightColour{52, 92, 126};
constexpr CColor titleColour{206, 221, 232};
constexpr CColor highlightedTitleColour = kWhiteCColor;
constexpr CColor tickColour{228, 200, 128};
constexpr CColor arrowColour{135, 167, 191};

int heightOf(const CMenuItem& item) {
    return item.isSeparator() ? separatorHeightPx : rowHeightPx;
}

void strokeBend(CDrawContext& context, CPoint from, CPoint corner, CPoint to) {
    context.strokeSmoothLine(from, corner, strokePx);
    context.strokeSmoothLine(corner, to, strokePx);
}

void drawArrow(CDrawContext& context, CPoint tip, CPoint direction) {
    constexpr int armPx = 3;
    const CPoint back{-direction.x * armPx, -direction.y * armPx};
    // Swapping the coordinates gives a right angle only for a direction along an axis. For {1, 0}
    // the strokes start 3 left of and 3 above the tip, and end 3 left of and 3 below it.
    const CPoint across{back.y, back.x};
    strokeBend(context, tip + back + across, tip, tip + back - across);
}

std::string shortenedToFit(CDrawContext& context, std::string_view title, int widthPx) {
    std::string shown(title);
    // The dots are measured along with the rest. An empty title ends the loop, so at worst the
    // dots alone remain.
    while (!title.empty() && context.getStringWidth(shown) > widthPx) {
        title = os::truncateUtf8(title, title.size() - 1);
        shown = std::string(title) + "...";
    }
    return shown;
}

} // namespace

MenuPanel::MenuPanel(const COptionMenu& menu, CDrawContext& context) {
    const CDrawContext::Scope scope(context);
    // Widths depend on the font, so it is set before any label is measured.
    context.setFont(menuFont);

    // A bank's unused programs are all separators, so a run of them shows as one, and none shows at either end.
    int widestTitlePx = 0;
    for (int index = 0; const CMenuItem* item = menu.getEntry(index); ++index) {
        if (item->isSeparator() && (rows.empty() || rows.back().item.isSeparator()))
            continue;

        constexpr int maxTitleWidthPx = maxColumnWidthPx - tickRoomPx - arrowRoomPx;
        const std::string_view title = os::truncateUtf8(item->title, CTextLabel::maxTextBytes);
        // The entry's own index is kept, because dropped separators make row numbers differ from
        // it.
        rows.push_back({*item, index, shortenedToFit(context, title, maxTitleWidthPx), {}});
        widestTitlePx = std::max(widestTitlePx, context.getStringWidth(rows.back().label));
    }
    if (!rows.empty() && rows.back().item.isSeparator())
        rows.pop_back();

    columnWidthPx = tickRoomPx + widestTitlePx + arrowRoomPx;
}

MenuPanel MenuPanel::droppedFrom(const CRect& anchor, const COptionMenu& menu, CFrame& frame) {
    const CRect room = frame.getViewSize().inset(gapPx, gapPx);
    const int belowPx = room.bottom - anchor.bottom - gapPx;
    const int abovePx = anchor.top - gapPx - room.top;

    MenuPanel panel(menu, frame.getDrawContext());
    // Without a fit below, the roomier side wins. With 176 below and 96 above, nine rows need 188
    // and still go down, in two columns if the width allows.
    const bool downwards = panel.unbrokenHeight() + 2 * paddingPx <= belowPx || belowPx >= abovePx;
    const int sidePx = downwards ? belowPx : abovePx;
    constexpr int crampedPx = 4 * rowHeightPx;
    // If the chosen side has less than four rows' height, the panel may use the whole room, and
    // movedInto then lets it cover the anchor.
    panel.fitInto(anchor.width(), room.width(), sidePx < crampedPx ? room.height() : sidePx);

    const int top = downwards ? anchor.bottom + gapPx : anchor.top - gapPx - panel.rect.height();
    panel.rect = panel.rect.movedTo({anchor.left, top}).movedInto(room);

    // This follows fitInto because scrollTo needs the final row rectangles. The current entry may
    // have no row, and then nothing is lit.
    const auto current = std::ranges::find(panel.rows, menu.getCurrentIndex(), &Row::entryIndex);
    if (current != panel.rows.end() && !current->item.isSeparator()) {
        panel.highlight = static_cast<int>(current - panel.rows.begin());
        panel.scrollTo(panel.highlight);
    }
    return panel;
}

MenuPanel MenuPanel::beside(const CRect& row, const COptionMenu& menu, CFrame& frame) {
    const CRect room = frame.getViewSize().inset(gapPx, gapPx);
    const int rightPx = room.right - row.right;
    const int leftPx = row.left - room.left;

    MenuPanel panel(menu, frame.getDrawContext());
    panel.fitInto(0, std::max(rightPx, leftPx), room.height());
    const bool rightwards = panel.rect.width() <= rightPx || rightPx >= leftPx;
    const int left = rightwards ? row.right : row.left - panel.rect.width();
    // Raising the panel by its padding puts its first row level with the parent row, unless it
    // scrolls or has to be moved into the room.
    panel.rect = panel.rect.movedTo({left, row.top - paddingPx}).movedInto(room);
    return panel;
}

int MenuPanel::unbrokenHeight() const {
    int heightPx = 0;
    for (const Row& row : rows)
        heightPx += heightOf(row.item);
    return heightPx;
}

// Places the rows and answers how many columns they take.
int MenuPanel::flowIntoColumns(int columnHeightPx) {
    CPoint next;
    // Starting from one row's area keeps the answer at 1 or more even for an empty menu, and
    // fitInto divides by it.
    sheet = {0, 0, columnWidthPx, rowHeightPx};
    for (Row& row : rows) {
        // A column's first row stays even if it is higher than the column, so no column is left
        // empty.
        if (next.y > 0 && next.y + heightOf(row.item) > columnHeightPx)
            next = {next.x + columnWidthPx, 0};
        row.rect = CRect::at(next, columnWidthPx, heightOf(row.item));
        next.y = row.rect.bottom;
        sheet = sheet.united(row.rect);
    }
    return sheet.width() / columnWidthPx;
}

void MenuPanel::fitInto(int minWidthPx, int maxWidthPx, int maxHeightPx) {
    // Nine rows of 20 in columns of 168 fall into 8 and 1. The search at the end then starts at 90
    // and stops at 100, which gives 5 and 4.
    const int columnCount = flowIntoColumns(maxHeightPx - 2 * paddingPx);
    scrolls = columnCount > 1 && sheet.width() + 2 * paddingPx > maxWidthPx;
    // With short titles, an anchor of 150 gives a column of 142, and 150 again with the padding.
    // The rows still have the old width here, so both paths below lay them out anew.
    if (scrolls || columnCount == 1)
        columnWidthPx = std::max(columnWidthPx, std::min(minWidthPx - 2 * paddingPx, maxColumnWidthPx));
    if (scrolls) {
        flowIntoColumns(unbrokenHeight());
        rect = {0, 0, columnWidthPx + 2 * paddingPx, maxHeightPx};
        return;
    }

    // The shortest columns that are no more in number, so that the last is not left nearly empty.
    for (int heightPx = unbrokenHeight() / columnCount; flowIntoColumns(heightPx) > columnCount; ++heightPx) {
    }
    rect = sheet.inset(-paddingPx, -paddingPx);
}

CRect MenuPanel::viewport() const {
    return rect.inset(paddingPx, scrolls ? scrollStripPx : paddingPx);
}

CRect MenuPanel::getRectWithShadow() const {
    return rect.inset(-shadowPx, -shadowPx).movedBy(shadowDrop);
}

CRect MenuPanel::rectOfRow(int row) const {
    // A row scrolled out of sight yields an empty rectangle, so rowAt cannot find it.
    return rows[row].rect.movedBy(sheetCorner()).intersection(viewport());
}

int MenuPanel::rowAt(CPoint where) const {
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (!rows[row].item.isSeparator() && rectOfRow(row).contains(where))
            return row;
    }
    return noRow;
}

int MenuPanel::rowAfter(int row, int direction) const {
    const int count = static_cast<int>(rows.size());
    if (count == 0)
        return noRow;
    if (row == noRow)
        return direction > 0 ? 0 : count - 1;

    // Adding count keeps the remainder from going negative: upwards from row 0 of 5 gives 4. One
    // step past a separator is enough, since the constructor leaves none side by side or at the
    // ends.
    const int next = (row + direction + count) % count;
    return rows[next].item.isSeparator() ? next + direction : next;
}

int MenuPanel::rowInNextColumn(int row, int direction) const {
    if (row == noRow)
        return noRow;

    // Takes the lowest row that starts no lower than this one's centre, or else the column's
    // first. With columns of 5 and 4 plain rows, row 4 is centred at 90 and leads to row 8, which
    // starts at 60.
    const CRect wanted = rows[row].rect.movedBy({direction * columnWidthPx, 0});
    int found = noRow;
    for (int other = 0; other < std::ssize(rows); ++other) {
        const Row& candidate = rows[other];
        if (candidate.rect.left == wanted.left && !candidate.item.isSeparator() &&
            (found == noRow || candidate.rect.top <= wanted.centre().y))
            found = other;
    }
    return found;
}

int MenuPanel::scrollDirectionAt(CPoint where) const {
    if (!scrolls || !rect.contains(where))
        return 0;
    return where.y < viewport().top ? -1 : where.y >= viewport().bottom ? 1 : 0;
}

bool MenuPanel::scrollBy(int rowCount) {
    const int before = scrollPx;
    scrollPx = std::clamp(scrollPx + rowCount * rowHeightPx, 0, maxScrollPx());
    return scrollPx != before;
}

void MenuPanel::scrollTo(int row) {
    // Moves no further than needed: in a view of 100, a row from 120 to 140 takes the scroll from
    // 0 to 40, and a row starting at 20 brings it back to 20.
    if (scrolls && row != noRow)
        scrollPx = std::min(std::max(scrollPx, rows[row].rect.bottom - viewport().height()), rows[row].rect.top);
}

void MenuPanel::draw(CDrawContext& context) const {
    const CDrawContext::Scope scope(context);
    drawShadow(context);
    context.setFillColor(edgeColour);
    context.fillRoundRect(rect, cornerPx);
    context.setFillColor(panelColour);
    context.fillRoundRect(rect.inset(1, 1), cornerPx - 1);
    if (scrolls)
        drawScrollArrows(context);

    // The scroll strips lie outside the viewport, so their arrows had to be drawn before this
    // clip.
    context.clipTo(viewport());
    context.addOffset(sheetCorner());
    context.setFillColor(ruleColour);
    for (int x = columnWidthPx; x < sheet.right; x += columnWidthPx)
        context.fillRect({x, paddingPx, x + 1, sheet.bottom - paddingPx});

    context.setFont(menuFont);
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (rows[row].rect.overlaps(context.getClipRect()))
            drawRow(context, row);
    }
}

void MenuPanel::drawShadow(CDrawContext& context) const {
    // Blending the layers under the panel as well would be wasted, at every tick of an animation behind it.
    const CRect outer = getRectWithShadow();
    // Inset by the corner radius, because shadow shows past the panel's rounded corners inside its
    // rectangle.
    const CRect covered = rect.inset(cornerPx, cornerPx);
    for (const CRect& side : {CRect{outer.left, outer.top, outer.right, covered.top},
                              CRect{outer.left, covered.top, covered.left, covered.bottom},
                              CRect{covered.right, covered.top, outer.right, covered.bottom},
                              CRect{outer.left, covered.bottom, outer.right, outer.bottom}}) {
        const CDrawContext::Scope scope(context);
        context.clipTo(side);
        context.setFillColor(shadowLayerColour);
        // Each layer is a pixel smaller all round, so the overlapping coats grow denser towards
        // the panel.
        for (int layer = 0; layer < shadowPx; ++layer)
            context.fillRoundRect(outer.inset(layer, layer), cornerPx + shadowPx - layer);
    }
}

void MenuPanel::drawRow(CDrawContext& context, int row) const {
    const CMenuItem& item = rows[row].item;
    const CRect box = rows[row].rect;
    const int middle = box.centre().y;
    if (item.isSeparator()) {
        context.setFillColor(ruleColour);
        context.fillRect(CRect{box.left, middle, box.right, middle + 1}.inset(2 * paddingPx, 0));
        return;
    }

    if (row == highlight) {
        context.setFillColor(highlightColour);
        context.fillRoundRect(box, cornerPx / 2);
    }
    // A tick outranks the highlight in the choice of colour.
    context.setFontColor(item.checked ? tickColour : row == highlight ? highlightedTitleColour : titleColour);
    context.drawString(rows[row].label, {box.left + tickRoomPx, box.top, box.right, box.bottom}, kLeftText);

    if (item.checked) {
        const CPoint foot{box.left + tickRoomPx / 2 - 2, middle + 2};
        context.setFrameColor(tickColour);
        strokeBend(context, foot + CPoint{-2, -2}, foot, foot + CPoint{5, -5});
    }
    if (item.submenu) {
        context.setFrameColor(arrowColour);
        drawArrow(context, {box.right - arrowRoomPx / 2, middle}, {1, 0});
    }
}

void MenuPanel::drawScrollArrows(CDrawContext& context) const {
    constexpr int tipInsetPx = 5;
    // An arrow takes the duller colour once its end has been reached.
    context.setFrameColor(scrollPx > 0 ? arrowColour : ruleColour);
    drawArrow(context, {rect.centre().x, rect.top + tipInsetPx}, {0, -1});
    context.setFrameColor(scrollPx < maxScrollPx() ? arrowColour : ruleColour);
    drawArrow(context, {rect.centre().x, rect.bottom - 1 - tipInsetPx}, {0, 1});
}

} // namespace sonadrift
