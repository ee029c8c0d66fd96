// PopupMenu: the overlay of an open COptionMenu. It spans the frame, so that a press anywhere is its own, and holds
// one panel for the menu and one for each open sub-menu.
#pragma once

#include "platform/toolkit/MenuPanel.h"

#include <chrono>
#include <optional>

namespace sonadrift {

class PopupMenu : public CView {
public:
    explicit PopupMenu(COptionMenu& owner); // The owner is on show and outlives the pop-up's time as the overlay.

    const MenuPanel& getInnermostPanel() const { return levels.back().panel; }

    void draw(CDrawContext& context) override;
    void onIdle() override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    using CView::onWheel;
    bool onWheel(CPoint where, float notches, CButtons buttons) override;
    int onKeyDown(const VstKeyCode& key) override;

private:
    static constexpr int noLevel = -1;

    struct Level {
        MenuPanel panel;
        std::shared_ptr<COptionMenu> submenu; // Null for the owner's own panel.
        int parentRow = MenuPanel::noRow;
    };

    struct Dwell {
        int level = 0;
        std::chrono::milliseconds since{};
    };

    int innermost() const { return static_cast<int>(levels.size()) - 1; }
    int levelAt(CPoint where) const;
    void highlight(int level, int row);
    void pointAt(CPoint where);
    void scroll(int level, int rowCount);
    void closeBeyond(int level);
    void showSubmenuOfHighlight(int level);
    void activate(int level);
    void walkTo(int row);
    void walkSideways(int direction);
    void activateByKey();

    COptionMenu& owner;
    CFrame& frame;
    std::vector<Level> levels;
    CPoint pointer;
    CPoint pointerAtOpening;
    bool pointerInside = false;
    bool releaseChooses = false; // Not so for the click that opened the pop-up, unless it turns into a drag.
    std::optional<Dwell> dwell;  // Sub-menus wait a moment, so the pointer can cross other rows on its way to one.
};

} // namespace sonadrift
