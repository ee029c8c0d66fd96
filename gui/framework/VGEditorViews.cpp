// VGEditor's factory: each element of the description becomes a view, and an element inside another a view inside it.
#include "gui/framework/VGEditor.h"

#include "framework/JSON.h"
#include "framework/ParamNameTable.h"
#include "platform/os/Utf8.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/CKnob.h"
#include "platform/toolkit/CSlider.h"
#include "platform/toolkit/CTextEdit.h"
#include "platform/toolkit/Displays.h"
#include "platform/toolkit/Switches.h"

#include <algorithm>
#include <cstdio>

namespace sonadrift {

namespace {

using Element = const ViewElement&;
using View = std::unique_ptr<CView>;

// The rectangle, listener and tag go first to whatever is built here, so the makers below pass
// only what follows them. The extra arguments come by value and are moved on: control<CKnob>(e, a,
// b, c) builds CKnob(rect, listener, tag, a, b, c).
template <class Control, class... Arguments>
View control(Element e, Arguments... arguments) {
    return std::make_unique<Control>(e.rect, e.listener, e.tag, std::move(arguments)...);
}

// A film-strip control takes the size of an image from its own, or else from the attributes.

template <class Control, class... Geometry>
View withStrip(Element e, Geometry... geometry) {
    // The geometry stands before the bitmap, and an empty pack leaves it out, so one line serves
    // the short and the long form of a constructor.
    return control<Control>(e, geometry..., e.bitmap("background"), e.offset);
}

template <class Control>
View withImageHeight(Element e) {
    return withStrip<Control>(e, e.number("heightofoneimage"));
}

template <class Control>
View withImageCount(Element e) {
    return withStrip<Control>(e, e.number("subpixmaps"), e.number("heightofoneimage"));
}

template <class Control>
View withPositions(Element e) {
    return withStrip<Control>(e, e.number("subpixmaps"), e.number("heightofoneimage"), e.number("maxpositions"));
}

// The start is a single number from sliderBetween and the offsetx/offsety pair from sliderInRange.
// It stays a template parameter so that its type picks the matching constructor of the slider; the
// extent is maxpos in the one case and rangehandle in the other.
template <class Slider, class Start>
View slider(Element e, Start start, int extent) {
    return control<Slider>(e, start, extent, e.bitmap("handle"), e.bitmap("background"), e.offset, e.number("style"));
}

template <class Slider>
View sliderBetween(Element e) {
    return slider<Slider>(e, e.number("minpos"), e.number("maxpos"));
}

template <class Slider>
View sliderInRange(Element e) {
    return slider<Slider>(e, e.handleOffset, e.number("rangehandle"));
}

// Like withStrip, but with the style at the end. The table below takes rocker<> for the form
// without geometry and wraps the other in a lambda, because its entries must be functions of the
// element alone.
template <class... Geometry>
View rocker(Element e, Geometry... geometry) {
    return control<CRockerSwitch>(e, geometry..., e.bitmap("background"), e.offset, e.number("style"));
}

// Containers take neither listener nor tag, so they are built directly and not through control().
// The same holds for the displays, labels and meters below.
View container(Element e) {
    return std::make_unique<CGViewContainer>(e.rect, e.bitmap("background"), e.flag("hide"));
}

View onOffButton(Element e) {
    return control<COnOffButton>(e, e.bitmap("background"), e.number("style"));
}

View paramDisplay(Element e) {
    return std::make_unique<CParamDisplay>(e.rect, e.bitmap("background"), e.number("style"));
}

View textLabel(Element e) {
    return std::make_unique<CTextLabel>(e.rect, e.text("txt"), e.bitmap("background"), e.number("style"));
}

View textEdit(Element e) {
    return control<CTextEdit>(e, e.text("txt"), e.bitmap("background"), e.number("style"));
}

View optionMenu(Element e) {
    return control<COptionMenu>(e, e.bitmap("background"), e.bitmap("bgclicked"), e.number("style"));
}

View knob(Element e) {
    return control<CKnob>(e, e.bitmap("background"), e.bitmap("handle"), e.offset);
}

View splashScreen(Element e) {
    // The sides may be written in either order: dleft=200 with dright=50 gives left 50 and right
    // 200. The braces matter, because std::minmax on a list returns values, while on two
    // temporaries it would return references that dangle after this line.
    const auto [left, right] = std::minmax({e.number("dleft"), e.number("dright")});
    const auto [top, bottom] = std::minmax({e.number("dtop"), e.number("dbottom")});
    return control<CSplashScreen>(e, e.bitmap("background"), CRect{left, top, right, bottom}, e.offset);
}

View vuMeter(Element e) {
    return std::make_unique<CVuMeter>(e.rect, e.bitmap("on"), e.bitmap("off"), e.number("nbled"), e.number("style"));
}

struct StockElement {
    std::string_view name;
    View (*create)(Element);
};

// Names ending in 2 build the same class as their plain form, from other attributes: CAnimKnob2 is
// a CAnimKnob that also gets subpixmaps and heightofoneimage. Each maker must have exactly the
// signature of create, as the table holds plain function pointers.
constexpr StockElement stockElements[] = {
    {"CGViewContainer", container},
    {"COnOffButton", onOffButton},
    {"CParamDisplay", paramDisplay},
    {"CTextLabel", textLabel},
    {"CTextEdit", textEdit},
    {"COptionMenu", optionMenu},
    {"CKnob", knob},
    {"CAnimKnob", withStrip<CAnimKnob>},
    {"CAnimKnob2", withImageCount<CAnimKnob>},
    {"CVerticalSwitch", withStrip<CVerticalSwitch>},
    {"CVerticalSwitch2", withPositions<CVerticalSwitch>},
    {"CHorizontalSwitch", withStrip<CHorizontalSwitch>},
    {"CHorizontalSwitch2", withPositions<CHorizontalSwitch>},
    {"CRockerSwitch", rocker<>},
    {"CRockerSwitch2", [](Element e) { return rocker(e, e.number("heightofoneimage")); }},
    {"CMovieBitmap", withStrip<CMovieBitmap>},
    {"CMovieBitmap2", withImageCount<CMovieBitmap>},
    {"CMovieButton", withStrip<CMovieButton>},
    {"CMovieButton2", withImageHeight<CMovieButton>},
    {"CAutoAnimation", withStrip<CAutoAnimation>},
    {"CAutoAnimation2", withImageCount<CAutoAnimation>},
    {"CSlider", sliderBetween<CSlider>},
    {"CSlider2", sliderInRange<CSlider>},
    {"CVerticalSlider", sliderBetween<CVerticalSlider>},
    {"CVerticalSlider2", sliderInRange<CVerticalSlider>},
    {"CHorizontalSlider", sliderBetween<CHorizontalSlider>},
    {"CHorizontalSlider2", sliderInRange<CHorizontalSlider>},
    {"CKickButton", withStrip<CKickButton>},
    {"CKickButton2", withImageHeight<CKickButton>},
    {"CSplashScreen", splashScreen},
    {"CVuMeter", vuMeter},
};

// Compares whole names without regard to letter case, so "cknob" finds CKnob. Null means that the
// name is not a stock one, and createViews then turns to createCustomView.
const StockElement* findStockElement(std::string_view name) {
    const auto* found = std::ranges::find_if(
        stockElements, [name](const StockElement& stock) { return compareNoCase(stock.name, name) == 0; });
    return found != std::end(stockElements) ? found : nullptr;
}

} // namespace

// The rectangle, tag and offsets are computed from the attributes while the object is still being
// built. Members are initialised in the order of their declaration in the class, not of this list,
// so the attributes must be declared before them.
ViewElement::ViewElement(const XmlNode& node, CControlListener* listener)
    : name(node.name), attributes(node.attributes), listener(listener),
      rect(CRect::at({number("x"), number("y")}, number("width"), number("height"))),
      tag(tagNamed("tag")), offset{number("xoff"), number("yoff")}, handleOffset{number("offsetx"), number("offsety")} {
}

// The tag is the number that paramId answers for the attribute's text, not that text read as
// digits.
int ViewElement::tagNamed(std::string_view attribute) const {
    return paramId(text(attribute));
}

// Walks the siblings in document order and calls itself for the children of a container, so the
// recursion is as deep as the tree. The parent is only lent and may be null; a view handed to
// addView is given up to it.
void VGEditor::createViews(const XmlNode* first, CViewContainer* parent, CControlListener* listener) {
    for (const XmlNode* node = first; node; node = node->nextInOrder) {
        const ViewElement element(*node, listener);
        const StockElement* stock = findStockElement(element.name);
        // Stock names come first, so a custom view cannot take the place of a stock element by
        // using its name.
        View view = stock ? stock->create(element) : createCustomView(element);
        // An element without a view is passed over together with everything inside it.
        if (!view)
            continue;

        // A view copies the background behind it as it is added, so a container goes in before its children.
        auto* asContainer = dynamic_cast<CViewContainer*>(view.get());
        // The raw pointer had to be taken before this move, which leaves the local one empty.
        // Without a parent the view stays in the local pointer until the end of this pass, so the
        // container outlives the recursion below either way.
        if (parent)
            parent->addView(std::move(view));
        else
            std::fprintf(stderr, "Something very odd happened. name=%s, tag=%d\n", node->name.c_str(), element.tag);

        if (asContainer)
            createViews(node->firstChild, asContainer, listener);
        else if (node->firstChild)
            std::fputs("XML is wrong! Trying to add child controls to a non ViewContainer class. Did you forget a /?\n",
                       stderr);
    }
}

// The separator is the two characters backslash and n, not a line feed. Off and On joined by it
// make 7 characters: the entries are cut at 0 to 3 and 5 to 7, and the next start, 9, ends the
// loop.
void addMenuEntries(COptionMenu& menu, std::string_view text) {
    constexpr std::string_view separator = "\\n";
    constexpr std::size_t maxEntryBytes = 255;

    // The comparison includes the end of the text, so an empty text gives one empty entry and a
    // trailing separator a last empty one.
    for (std::size_t start = 0; start <= text.size();) {
        // When no separator is left, find answers npos, the largest size, and min turns it into
        // the end of the text.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        menu.addEntry(os::truncateUtf8(text.substr(start, end - start), maxEntryBytes));
        start = end + separator.size();
    }
}

} // namespace sonadrift
