// PlugEd's life cycle, its two layouts and its animations.
#include "gui/product/PlugEd.h"

#include "gui/framework/BitmapCache.h"
#include "gui/product/widgets/BezierGraph.h"
#include "gui/product/widgets/CEQKnob.h"
#include "gui/product/widgets/CPresetMenu.h"
#include "gui/product/widgets/EnvPlot.h"
#include "gui/product/widgets/nPage.h"
#include "platform/os/Timer.h"

#include <array>
#include <utility>

namespace sonadrift {

namespace {

// Builds and tears down the editor's window, fits its frame and sections to the closed or open top
// panel, and steps what moves by itself. Opening lays the views out at once. After that, idle
// applies waiting values and chores first, then lays everything out anew if the wanted panel is no
// longer the shown one, and lastly animates, at most once per tick.
struct PanelLayout {
    std::int16_t height;
    int backgroundBitmap;
    int mainSectionTop;
    int modSectionTop;
};

// Indexed by the panel's state, 0 or 1. Opening adds 100 to the height and to both tops, such as
// 575 to 675 and 32 to 132, so the sections keep their distance from the bottom edge.
constexpr std::array<PanelLayout, 2> panelLayouts{{{575, 310, 32, 255}, {675, 300, 132, 355}}}; // Closed, then open.

constexpr int ticksPerSecond = 30;
constexpr int presetBoxStepPx = 10;

// The mouse area is set apart from the view's size, so both have to move or clicks would still
// land at the old place.
void place(CControl& view, const CRect& rect) {
    view.setViewSize(rect);
    view.setMouseableArea(rect);
}

void moveTopTo(CControl* view, int top) {
    if (view)
        place(*view, view->getViewSize().movedTo({view->getViewSize().left, top}));
}

// A dialog dragged low while the panel was open would otherwise hang below the shorter frame, out of reach.
void keepDialogsInside(const CViewContainer& container) {
    for (const auto& view : container.getViews()) {
        if (auto* dialog = dynamic_cast<nDraggablePage*>(view.get()))
            dialog->keepInsideFrame();
        else if (const auto* inner = dynamic_cast<const CViewContainer*>(view.get()))
            keepDialogsInside(*inner);
    }
}

} // namespace

std::unique_ptr<PlugEditor> PlugEd::create(Plug& effect) {
    return std::make_unique<PlugEd>(effect);
}

PlugEd::PlugEd(Plug& effect) : VGEditor(effect), plug(effect) {}

// A base class's destructor could no longer reach this class's close, so it is called here, while
// the members it resets still exist.
PlugEd::~PlugEd() {
    close();
}

bool PlugEd::open(void* parentWindow) {
    close();
    openFromXml(parentWindow, "ui");
    pendingChores = 0; // The layout does them all.
    shownPanel = panel;
    applyPanelLayout();
    return true;
}

void PlugEd::close() {
    presetMenu = nullptr;
    VGEditor::close();
    presetTree = createJSONObject();
    currentBank = nullptr;
    listedPrograms.clear();

    // The next interface starts with both out of sight, and its buttons have to agree.
    setupShown = presetBoxShown = false;
    presetBoxY = presetBoxTargetY = presetBoxHiddenY;
}

ERect PlugEd::getRect() const {
    return isOpen() ? VGEditor::getRect() : rectForPanel(panel);
}

void PlugEd::applyPanelLayout() {
    if (getControlCount() > 0)
        resizeForPanel(*getControl(0));

    // Looked up once per opening, since close clears the pointer. A mere change of panel thus
    // keeps the menu and its entries.
    if (!presetMenu) {
        presetMenu = getFirstControl<CPresetMenu>(kGUIPresetMenu);
        if (presetMenu) {
            presetMenu->setTransparency(true);
            rebuildPresetMenu(*presetMenu);
        }
    }

    showProgram();
    forAllControls([this](CControl& control) { control.setDefaultValue(plug.getParameterValue(control.getTag())); });
    showAllParameters();
    plug.applySetupOptions();
}

// Only the page's bottom edge moves. The frame takes its new height before the dialogs are fitted
// into it.
void PlugEd::resizeForPanel(CControl& outermostPage) {
    const PanelLayout& layout = panelLayouts[shownPanel];
    setRect(rectForPanel(shownPanel));

    CRect pageRect = outermostPage.getViewSize();
    pageRect.bottom = pageRect.top + layout.height;
    getFrame()->setSize(pageRect.width(), layout.height);
    place(outermostPage, pageRect);
    keepDialogsInside(*getFrame());
    outermostPage.setBackground(getCachedBitmap(layout.backgroundBitmap));

    moveTopTo(getFirstControl(kGUIMainSection), layout.mainSectionTop);
    moveTopTo(getFirstControl(kGUIModSection), layout.modSectionTop);
    setParameter(kGUIPanel, static_cast<float>(shownPanel));
}

ERect PlugEd::rectForPanel(int state) const {
    ERect editorRect = VGEditor::getRect();
    editorRect.bottom = static_cast<std::int16_t>(editorRect.top + panelLayouts[state].height);
    return editorRect;
}

void PlugEd::idle() {
    if (!isOpen())
        return;

    applyDeferredValues();
    // Taking and clearing the chores in one step loses none: one requested meanwhile waits for the
    // next call.
    doChores(pendingChores.exchange(0));
    if (const int wanted = panel; wanted != shownPanel) {
        shownPanel = wanted;
        applyPanelLayout();
        invalidateFrame();
    }

    // At 30 ticks a second, 33 ms still gives tick 0 and 34 ms gives tick 1. Further calls within
    // a tick stop below.
    const std::int64_t tick = os::tickCount().count() * ticksPerSecond / 1000;
    if (std::exchange(lastTick, tick) == tick)
        return;

    slidePresetBox();
    animateModulation();
    VGEditor::idle();
}

// From -5 to 25 the box takes three steps: 5, 15, 25. The distance must stay a multiple of the
// step, or the position would jump back and forth around its target without ever equalling it.
void PlugEd::slidePresetBox() {
    if (presetBoxY == presetBoxTargetY)
        return;
    const int formerY = presetBoxY;
    presetBoxY += presetBoxY < presetBoxTargetY ? presetBoxStepPx : -presetBoxStepPx;

    if (CControl* box = getFirstControl(kGUIPresetBox)) {
        const CRect rect = box->getViewSize().movedTo({(getRect().right - box->getWidth()) / 2, presetBoxY});
        place(*box, rect);
        // The second rectangle is where the box was before this step, so its old place is redrawn
        // too.
        getFrame()->invalidRect(rect.united(rect.movedBy({0, formerY - presetBoxY})));
    }
}

void PlugEd::animateModulation() {
    if (auto* plot = getFirstControl<EnvPlot>(kGUIEnvFollowerGraph))
        plot->setDirty();

    const bool curvesChanged = plug.takeLFOCurvesChanged();
    for (int lfo = 0; lfo < numLFOs; ++lfo) {
        CControl* control = getFirstControl(kGUILFOGraph1 + lfo);
        if (control && curvesChanged)
            control->setDirty();
        if (auto* graph = dynamic_cast<BezierGraph*>(control))
            graph->setPlayPosition(plug.getLFOPhase(lfo));
    }

    // Runs on from set A into set B without a restart: with n targets, B's first value has index
    // n.
    int index = 0;
    for (const int setOffset : {0, setBOffset}) {
        for (const ParamId target : modTargetParameters) {
            const float modulated = plug.getModulatedValue(index++);
            forEachControl<CEQKnob>(target + setOffset, [=](CEQKnob& knob) { knob.setModulationValue(modulated); });
        }
    }
}

void PlugEd::invalidateFrame() {
    if (isOpen())
        getFrame()->invalid();
}

} // namespace sonadrift
