// How an open menu follows the mouse and the keys.
#include "platform/toolkit/PopupMenu.h"

#include "platform/os/Timer.h"
#include "platform/toolkit/CFrame.h"

#include <cmath>

namespace sonadrift {
namespace {

// Keeps a stack of panels, the owner's first and one more for each open sub-menu, and steers it by
// mouse and keys. Both work through the highlight: pointAt or walkTo lights a row, and activate or
// the dwell check in onIdle acts on it. pointerInside tells whether the pointer is in charge, so
// that one at rest does not undo what the keys have lit.
constexpr std::chrono::milliseconds dwellTime{160};
constexpr int dragThresholdPx = 6;
constexpr int rowsPerNotch = 3;

} // namespace

PopupMenu::PopupMenu(COptionMenu& owner)
    : CView(owner.getFrame()->getViewSize()), owner(owner), frame(*owner.getFrame()),
      pointer(frame.getCurrentMouseLocation()), pointerAtOpening(pointer) {
    levels.push_back({MenuPanel::droppedFrom(owner.getRectInFrame(), owner, frame), nullptr});
}

void PopupMenu::draw(CDrawContext& context) {
    for (const Level& level : levels)
        level.panel.draw(context);
}

int PopupMenu::levelAt(CPoint where) const {
    // Later panels are painted over earlier ones, so the search runs from the innermost outwards.
    int level = innermost();
    while (level != noLevel && !levels[level].panel.getRect().contains(where))
        --level;
    return level;
}

void PopupMenu::highlight(int level, int row) {
    MenuPanel& panel = levels[level].panel;
    if (row == panel.getHighlight())
        return;

    for (const int changed : {panel.getHighlight(), row}) {
        if (changed != MenuPanel::noRow)
            frame.invalidRect(panel.rectOfRow(changed));
    }
    panel.setHighlight(row);
}

void PopupMenu::pointAt(CPoint where) {
    pointer = where;
    const int level = levelAt(where);

    // The rows that lead to the panel under the pointer stay lit.
    const int reached = level == noLevel ? innermost() : level;
    for (int outer = 0; outer < reached; ++outer)
        highlight(outer, levels[outer + 1].parentRow);

    if (level == noLevel) {
        // Only a pointer that has just left the panels puts the light out; a row lit by the keys
        // or at opening stays.
        if (pointerInside)
            highlight(reached, MenuPanel::noRow);
        dwell.reset();
    } else {
        const int row = levels[level].panel.rowAt(where);
        // Compared before highlight changes the row, so moves within one row keep the start time
        // and the dwell can run out.
        if (!dwell || dwell->level != level || row != levels[level].panel.getHighlight())
            dwell = Dwell{level, os::tickCount()};
        highlight(level, row);
    }
    pointerInside = level != noLevel;
}

void PopupMenu::closeBeyond(int level) {
    dwell.reset();
    while (innermost() > level) {
        frame.invalidRect(levels.back().panel.getRectWithShadow());
        levels.pop_back();
    }
}

void PopupMenu::showSubmenuOfHighlight(int level) {
    const int row = levels[level].panel.getHighlight();
    // The row's sub-menu is already open, so it is kept and only what was opened from it goes.
    if (level < innermost() && levels[level + 1].parentRow == row) {
        highlight(level + 1, MenuPanel::noRow);
        closeBeyond(level + 1);
        return;
    }

    closeBeyond(level);
    const MenuPanel& panel = levels[level].panel;
    const CMenuItem* item = panel.getHighlightedItem();
    if (item == nullptr || !item->submenu)
        return;

    // The new level is complete before push_back, which may move the levels and leave panel and
    // item dangling.
    Level opened{MenuPanel::beside(panel.rectOfRow(row), *item->submenu, frame), item->submenu, row};
    frame.invalidRect(opened.panel.getRectWithShadow());
    levels.push_back(std::move(opened));
}

void PopupMenu::activate(int level) {
    const MenuPanel& panel = levels[level].panel;
    const CMenuItem* item = panel.getHighlightedItem();
    if (item == nullptr)
        return;

    // The frame keeps the closed pop-up, and so its sub-menus, alive until the listener has returned.
    if (item->submenu)
        showSubmenuOfHighlight(level);
    else
        owner.choose(level == 0 ? owner : *levels[level].submenu, panel.getRows()[panel.getHighlight()].entryIndex);
}

void PopupMenu::scroll(int level, int rowCount) {
    if (!levels[level].panel.scrollBy(rowCount))
        return;

    // Sub-menus were placed beside rows that have now moved, so they close; pointAt then lights
    // the row that has come under the unmoved pointer.
    closeBeyond(level);
    frame.invalidRect(levels[level].panel.getRect());
    pointAt(pointer);
}

void PopupMenu::onIdle() {
    if (const int level = levelAt(pointer); level != noLevel && pointerInside)
        scroll(level, levels[level].panel.scrollDirectionAt(pointer));
    // Checked after scrolling, which starts the dwell anew. The call clears dwell, so it is not
    // repeated at every idle.
    if (dwell && os::tickCount() - dwell->since >= dwellTime)
        showSubmenuOfHighlight(dwell->level);
}

CMouseEventResult PopupMenu::onMouseDown(CPoint where, CButtons /*buttons*/) {
    if (levelAt(where) == noLevel) {
        // Gives up the focus, as Escape does at the owner's panel. Nothing of the pop-up is used
        // afterwards.
        frame.setFocusView(nullptr);
    } else {
        releaseChooses = true;
        pointAt(where);
    }
    return kMouseEventHandled;
}

CMouseEventResult PopupMenu::onMouseMoved(CPoint where, CButtons /*buttons*/) {
    const CPoint way = where - pointerAtOpening;
    // A way of 4 and 5 is 6.4 long and counts as a drag; 4 and 4 is 5.7 and does not.
    if (std::hypot(way.x, way.y) > dragThresholdPx)
        releaseChooses = true;
    // A report without a real move must not take the highlight back from the keys.
    if (where != pointer)
        pointAt(where);
    return kMouseEventHandled;
}

CMouseEventResult PopupMenu::onMouseUp(CPoint where, CButtons /*buttons*/) {
    if (const int level = levelAt(where); level != noLevel && releaseChooses) {
        // activate goes by the highlight, so that is set first; over a separator it becomes noRow
        // and nothing is chosen.
        pointAt(where);
        activate(level);
    }
    return kMouseEventHandled;
}

bool PopupMenu::onWheel(CPoint where, float notches, CButtons /*buttons*/) {
    constexpr float maxNotches = 100;
    pointer = where;
    const int level = levelAt(where);
    // NaN fails this test too, so the conversion to int stays in range. One notch gives -3 rows;
    // 0.2 gives -0.6, which becomes 0.
    if (std::abs(notches) <= maxNotches)
        scroll(level == noLevel ? innermost() : level, static_cast<int>(-notches * rowsPerNotch));
    return true;
}

void PopupMenu::walkTo(int row) {
    if (row == MenuPanel::noRow)
        return;

    MenuPanel& panel = levels.back().panel;
    panel.setHighlight(row);
    panel.scrollTo(row);
    // Scrolling may shift every row, so the whole panel is repainted.
    frame.invalidRect(panel.getRect());
}

void PopupMenu::walkSideways(int direction) {
    const MenuPanel& panel = levels.back().panel;
    const CMenuItem* item = panel.getHighlightedItem();
    const int neighbour = panel.rowInNextColumn(panel.getHighlight(), direction);
    if (direction > 0 && item != nullptr && item->submenu)
        activateByKey();
    else if (neighbour != MenuPanel::noRow)
        walkTo(neighbour);
    else if (direction < 0 && innermost() > 0)
        closeBeyond(innermost() - 1);
}

void PopupMenu::activateByKey() {
    const int level = innermost();
    activate(level);
    // A further level means that a sub-menu has opened, and the keys go on from its first row.
    if (innermost() > level)
        walkTo(levels.back().panel.rowAfter(MenuPanel::noRow, 1));
}

int PopupMenu::onKeyDown(const VstKeyCode& key) {
    // The keys take over from the pointer, in the panel where it last lit a row.
    if (dwell)
        closeBeyond(dwell->level);
    // This also stops onIdle from scrolling while the pointer rests on a strip.
    pointerInside = false;

    const MenuPanel& panel = levels.back().panel;
    switch (key.virt) {
    case VKEY_UP: walkTo(panel.rowAfter(panel.getHighlight(), -1)); break;
    case VKEY_DOWN: walkTo(panel.rowAfter(panel.getHighlight(), 1)); break;
    case VKEY_HOME: walkTo(panel.rowAfter(MenuPanel::noRow, 1)); break;
    case VKEY_END: walkTo(panel.rowAfter(MenuPanel::noRow, -1)); break;
    case VKEY_LEFT: walkSideways(-1); break;
    case VKEY_RIGHT: walkSideways(1); break;
    case VKEY_RETURN:
    case VKEY_SPACE: activateByKey(); break;
    case VKEY_ESCAPE:
        if (innermost() > 0)
            closeBeyond(innermost() - 1);
        else
            frame.setFocusView(nullptr);
        break;
    default: return kKeyNotHandled;
    }
    return kKeyHandled;
}

} // namespace sonadrift
