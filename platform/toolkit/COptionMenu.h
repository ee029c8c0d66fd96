// COptionMenu: a choice among titled entries, made in a pop-up. Its value is the index of the current entry.
#pragma once

#include "platform/toolkit/CParamDisplay.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sonadrift {

class COptionMenu;

struct CMenuItem {
    std::string title;
    std::shared_ptr<COptionMenu> submenu;
    bool checked = false;

    bool isSeparator() const { return title == "-" && !submenu; }
};

// Indexes count separators. A choice is delivered once the pop-up has closed: the menu or sub-menu that holds the
// entry gets setValue, then its listener is told, also when the entry was current already. It may rebuild the menus.
class COptionMenu : public CParamDisplay {
public:
    COptionMenu(const CRect& size, CControlListener* listener, int tag, SharedBitmap background = {},
                SharedBitmap backgroundWhileOpen = {}, int style = 0);

    void addEntry(std::string_view title); // The title "-" makes a separator.
    void addEntry(std::shared_ptr<COptionMenu> submenu, std::string_view title);
    void addSeparator() { addEntry("-"); }
    void removeAllEntry();

    std::span<const CMenuItem> getEntries() const { return entries; }
    int getNbEntries() const { return static_cast<int>(entries.size()); }
    const CMenuItem* getEntry(int index) const; // Null outside the entries.
    const CMenuItem* getCurrent() const { return getEntry(currentIndex); }
    int getCurrentIndex() const { return currentIndex; }

    // An index that names no entry leaves none current, or none ticked. Neither changes the value.
    void setCurrent(int index);
    void checkEntryAlone(int index);

    // Also makes that entry current and, with kCheckStyle, the only ticked one. A value that names no entry leaves
    // none current and the ticks as they are.
    void setValue(float newValue) override;

    // The left, right or apple button begins an edit, which lasts until the pop-up has gone, and takes the focus.
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;

    // Opens the pop-up at the view's rectangle. Called directly, as for a context menu, it reports no edit.
    void takeFocus() override;
    void looseFocus() override;

    void draw(CDrawContext& context) override;

private:
    friend class PopupMenu;

    void choose(COptionMenu& holder, int index);

    std::vector<CMenuItem> entries;
    SharedBitmap backgroundWhileOpen;
    int currentIndex = -1;
    bool choosing = false; // The pop-up is closing, but the edit has to stay open for the choice.
};

} // namespace sonadrift
