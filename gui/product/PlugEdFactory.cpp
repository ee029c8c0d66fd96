// The elements that Sonadrift adds to the interface description, and the widget that each one builds.
#include "gui/product/PlugEd.h"

#include "gui/product/widgets/BezierGraph.h"
#include "gui/product/widgets/CEQKnob.h"
#include "gui/product/widgets/CEQSlider.h"
#include "gui/product/widgets/CPresetMenu.h"
#include "gui/product/widgets/EnvPlot.h"
#include "gui/product/widgets/MovieButtons.h"
#include "gui/product/widgets/SOptionMenu.h"
#include "gui/product/widgets/SetupWindow.h"
#include "gui/product/widgets/nHover.h"
#include "gui/product/widgets/nMenu.h"
#include "gui/product/widgets/nPage.h"
#include "gui/product/widgets/nPageSelect.h"
#include "gui/product/widgets/nTiled.h"

#include <algorithm>
#include <array>
#include <new>

namespace sonadrift {

namespace {

// Turns a named element of the interface description into a widget. PlugEd::createCustomView looks
// the name up in the recipes table and hands the matching builder an Order, which joins the
// element's attributes with the editor and the plug. The builder reads the attributes it needs and
// returns a new widget that the caller owns, or null when there is nothing to show. Templates let
// one builder serve several element names that differ only in a class, a bitmap or a flag.
enum BitmapNumber : int { kSmallFont = 101, kLargeFont = 102, kKnobStrip = 700, kDisabledKnob = 701 };

using View = std::unique_ptr<CView>;

// An element, and who it is built for.
struct Order : ViewElement {
    PlugEd& editor;
    Plug& plug;

    std::shared_ptr<CDIB> background() const { return bitmap("background"); }
};

View container(const Order& order) {
    return std::make_unique<nCGViewContainer>(order.rect, order.flag("hide"));
}

// Fits page classes whose constructor takes a rectangle, a tag, a page number and a background.
// Another class of that shape needs only a new row in the recipes table.
template <class Page>
View page(const Order& order) {
    return std::make_unique<Page>(order.rect, order.tag, order.number("pagenumber"), order.background());
}

View label(const Order& order) {
    auto label = std::make_unique<CTextLabel>(order.rect, order.text("txt"));
    label->setFontColor(kWhiteCColor);
    label->setFont(kNormalFont);
    label->setTransparency(true);
    return label;
}

// The bitmap number is a template argument because a Recipe holds a plain function pointer, which
// cannot carry a value of its own. Each number thus yields a separate function.
template <BitmapNumber strip>
View knob(const Order& order) {
    auto knob = std::make_unique<CEQKnob>(order.rect, order.listener, order.tag, getCachedBitmap(strip));
    knob->setDisabled(strip == kDisabledKnob);
    return knob;
}

// The flag, if there is one, is switched on.
template <bool CEQText::*flag>
View valueBox(const Order& order) {
    auto box = std::make_unique<CEQText>(order.rect, order.listener, order.tag, getCachedBitmap(kLargeFont),
                                         &order.editor, CEQText::kNumberAndUnit, false);
    // For valueBox<nullptr> the test fails at compile time and the assignment is dropped, so a
    // null member pointer is never followed. For CEQTextL the flag is leftAligned, and that member
    // becomes true.
    if constexpr (flag != nullptr)
        (*box).*flag = true;
    return box;
}

View slider(const Order& order) {
    // The style from the description is kept and kHorizontal is OR-ed into it, so the flag is set
    // whether or not the description asks for it.
    return std::make_unique<CEQHSlider>(order.rect, order.listener, order.tag, order.handleOffset,
                                        order.number("rangehandle"), order.bitmap("handle"), order.background(),
                                        getCachedBitmap(kSmallFont), &order.editor, order.offset,
                                        order.number("style") | kHorizontal);
}

template <class Menu>
View pictureMenu(const Order& order) {
    auto menu = std::make_unique<Menu>(order.rect, order.listener, order.tag, order.background(), kCheckStyle,
                                       order.tagNamed("alttag"));
    // The entries come from the attribute "txt" here, whereas textMenu and typingMenu read "text".
    addMenuEntries(*menu, order.text("txt"));
    return menu;
}

View textMenu(const Order& order) {
    auto menu =
        std::make_unique<nMenu>(order.rect, order.listener, order.tag, order.bitmap("font"), order.background());
    addMenuEntries(*menu, order.text("text"));
    return menu;
}

template <bool centred>
View typingMenu(const Order& order) {
    auto menu = std::make_unique<dMenu>(order.rect, order.listener, order.tag, order.bitmap("font"), order.background(),
                                        order.tagNamed("nametag"));
    menu->setCentered(centred);
    addMenuEntries(*menu, order.text("text"));
    return menu;
}

View presetBrowser(const Order& order) {
    return std::make_unique<CPresetMenu>(order.rect, order.listener, order.tag, order.bitmap("font"),
                                         order.background());
}

template <class Button>
View button(const Order& order) {
    return std::make_unique<Button>(order.rect, order.listener, order.tag, order.background());
}

View tab(const Order& order) {
    return std::make_unique<nHover>(order.rect, order.listener, order.tag, order.background(), order.number("val"));
}

View hotArea(const Order& order) {
    return std::make_unique<nPageSelect>(order.rect, order.listener, order.tag, order.number("val"));
}

View tiles(const Order& order) {
    // Null stands where the other controls pass the order's listener.
    return std::make_unique<nTiled>(order.rect, nullptr, order.tag, order.background());
}

View preferences(const Order& order) {
    // The tag is fixed at kGUIPrefsChange, so a tag given in the description has no effect on this
    // element.
    return std::make_unique<SetupWindow>(order.rect, kGUIPrefsChange, order.listener, getCachedBitmap(kSmallFont),
                                         &order.plug);
}

View curveGraph(const Order& order) {
    // Graph tags run consecutively from kGUILFOGraph1, so the distance from it is the LFO's index:
    // kGUILFOGraph1 + 2 gives 2. The range check must precede getLFOCurve, since the tag comes
    // from the description and may be that of another control.
    const int lfo = order.tag - kGUILFOGraph1;
    if (lfo < 0 || lfo >= numLFOs)
        return nullptr;
    return std::make_unique<BezierGraph>(order.rect, order.listener, order.tag, order.plug.getLFOCurve(lfo));
}

View envelopePlot(const Order& order) {
    return std::make_unique<EnvPlot>(order.rect, order.listener, order.tag, &order.plug);
}

struct Recipe {
    std::string_view elementName;
    View (*build)(const Order&);
};

// The search stops at the first match and ignores case, so two names that differ only in case
// would leave the later row out of reach.
constexpr auto recipes = std::to_array<Recipe>({
    {"nCGViewContainer", container},
    {"nPage", page<nPage>},
    {"nGroup", page<nGroup>},
    {"nDraggablePage", page<nDraggablePage>},
    {"TextLabel", label},
    {"CEQKnob", knob<kKnobStrip>},
    {"CEQKnobD", knob<kDisabledKnob>},
    {"CEQText", valueBox<nullptr>},
    {"CEQTextNote", valueBox<&CEQText::semitones>},
    {"CEQTextL", valueBox<&CEQText::leftAligned>},
    {"CEQHSlider", slider},
    {"SOptionMenu", pictureMenu<SOptionMenu>},
    {"SOptionMenuH", pictureMenu<SOptionMenuHover>},
    {"nMenu", textMenu},
    {"dMenu", typingMenu<false>},
    {"dMenuC", typingMenu<true>},
    {"CPresetMenu", presetBrowser},
    {"CMovieButton3", button<CMovieButton3>},
    {"CMovieButton4", button<CMovieButton4>},
    {"nHoverButton", button<nHoverButton>},
    {"nHover", tab},
    {"nPageSelect", hotArea},
    {"nTiled", tiles},
    {"SetupWindow", preferences},
    {"BGraph", curveGraph},
    {"EnvGraph", envelopePlot},
});

} // namespace

// Null has three sources: a name that is not in the table, a graph whose tag belongs to no LFO,
// and a lack of memory.
std::unique_ptr<CView> PlugEd::createCustomView(const ViewElement& element) {
    const auto recipe = std::ranges::find_if(
        recipes, [&element](const Recipe& known) { return compareNoCase(known.elementName, element.name) == 0; });
    if (recipe == recipes.end())
        return nullptr;

    // An interface with a view missing serves the user better than a host that has crashed.
    try {
        // The braces build a temporary Order: the element is copied into its ViewElement base, and
        // the editor and the plug are bound by reference. It is gone once the builder returns, so
        // no widget may keep a reference to the Order itself.
        return recipe->build({element, *this, plug});
    } catch (const std::bad_alloc&) {
        // A widget that was still being filled, such as a menu receiving its entries, is held by a
        // unique_ptr and has been destroyed by now. Other exceptions pass through to the caller.
        return nullptr;
    }
}

} // namespace sonadrift
