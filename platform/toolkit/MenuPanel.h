// MenuPanel: the entries of one menu, laid out and drawn. A long menu gets several columns, or scrolls where even
// those would not fit. Everything is in the frame's coordinates.
#pragma once

#include "platform/toolkit/COptionMenu.h"

#include <memory>
#include <span>
#include <vector>

namespace sonadrift {

class MenuPanel {
public:
    static constexpr int noRow = -1;

    struct Row {
        CMenuItem item; // A copy, so the panel is safe from whatever happens to its menu.
        int entryIndex = 0;
        std::string label; // The title, shortened if it is too wide.
        CRect rect;        // Within the sheet of all rows.
    };

    // Below the anchor, or above it where that is better.
    static MenuPanel droppedFrom(const CRect& anchor, const COptionMenu& menu, CFrame& frame);

    // Beside a row of another panel, which it leaves uncovered.
    static MenuPanel beside(const CRect& row, const COptionMenu& menu, CFrame& frame);

    std::span<const Row> getRows() const { return rows; }
    const CRect& getRect() const { return rect; }
    CRect getRectWithShadow() const;
    CRect rectOfRow(int row) const;             // What can be seen of it.
    int rowAt(CPoint where) const;              // Separators are never found, here or below.
    int rowAfter(int row, int direction) const; // Goes round the ends; from noRow it finds the first or the last.
    int rowInNextColumn(int row, int direction) const;

    int getHighlight() const { return highlight; }
    const CMenuItem* getHighlightedItem() const { return highlight != noRow ? &rows[highlight].item : nullptr; }
    void setHighlight(int row) { highlight = row; }

    int scrollDirectionAt(CPoint where) const; // -1 or 1 on the strips at the ends of a scrolling panel, else 0.
    bool scrollBy(int rowCount);               // Answers whether anything moved.
    void scrollTo(int row);

    void draw(CDrawContext& context) const;

private:
    MenuPanel(const COptionMenu& menu, CDrawContext& context);

    int unbrokenHeight() const;
    int flowIntoColumns(int columnHeightPx);
    void fitInto(int minWidthPx, int maxWidthPx, int maxHeightPx);
    CRect viewport() const;
    CPoint sheetCorner() const { return viewport().topLeft() - CPoint{0, scrollPx}; }
    int maxScrollPx() const { return std::max(sheet.height() - viewport().height(), 0); }
    void drawShadow(CDrawContext& context) const;
    void drawRow(CDrawContext& context, int row) const;
    void drawScrollArrows(CDrawContext& context) const;

    std::vector<Row> rows;
    CRect rect;
    CRect sheet;
    int columnWidthPx = 0;
    bool scrolls = false;
    int scrollPx = 0;
    int highlight = noRow;
};

} // namespace sonadrift
