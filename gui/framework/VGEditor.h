// VGEditor: an editor whose views are built from an XML description. It knows its controls by their tags and carries
// values both ways between them and the effect. Several controls may share a tag, as a knob and its value box do.
#pragma once

#include "framework/ParamId.h"
#include "gui/framework/CGFrame.h"
#include "gui/framework/XmlAttributes.h"
#include "gui/framework/iControl.h"
#include "platform/os/Thread.h"
#include "platform/toolkit/AEffGUIEditor.h"
#include "platform/toolkit/COptionMenu.h"

#include <array>
#include <atomic>
#include <map>

namespace sonadrift {

// One element of the description, with the attributes that all elements have already read.
struct ViewElement {
    ViewElement(const XmlNode& node, CControlListener* listener);

    int number(std::string_view attribute) const { return getAttributeInt(attributes, attribute); }
    bool flag(std::string_view attribute) const { return getAttributeBool(attributes, attribute); }
    std::string_view text(std::string_view attribute) const { return getAttribute(attributes, attribute).value_or(""); }
    std::shared_ptr<CDIB> bitmap(std::string_view attribute) const { return getDIBAttribute(attributes, attribute); }
    int tagNamed(std::string_view attribute) const; // -1 unless the attribute holds the name of a ParamId.

    std::string_view name;
    const XmlAttributes& attributes;
    CControlListener* listener;
    CRect rect;
    int tag;
    CPoint offset;
    CPoint handleOffset;
};

// Appends the entries of a text in which the two characters \n stand between them.
void addMenuEntries(COptionMenu& menu, std::string_view text);

// [window's thread] but where it says otherwise.
class VGEditor : public AEffGUIEditor, public CControlListener, public iVSTFrameCallbackInterface {
public:
    explicit VGEditor(AudioEffectX& effect);
    ~VGEditor() override;

    bool open(void* /*parentWindow*/) override { return false; } // Subclasses use one of the next two.
    bool openFromXml(void* parentWindow, std::string_view resourceName);
    void openGeneric(void* parentWindow, int fontBitmap); // A name, a dial and a value for each parameter.
    void close() override;
    void idle() override;

    // The Tab key is left to the host.
    bool onKeyDown(const VstKeyCode& key) override;
    bool onKeyUp(const VstKeyCode& key) override;

    // [any thread] Gives the value to every control of the tag: at once on the window's thread, else at the next idle.
    void setParameter(int index, float value) override;
    void valueChanged(CControl& control) override;

    // What widgets ask about their parameter. The flags are for subclasses.
    virtual float getParameter(int index) const { return getEffect().getParameter(index); }
    virtual std::string getParameterName(int index) const { return getEffect().getParameterName(index); }
    virtual std::string getParameterLabel(int index) const { return getEffect().getParameterLabel(index); }
    virtual std::string getParameterDisplay(int index, int flags) const;
    virtual void setParameterFromText(int index, std::string_view text, int flags);

    // The controls, in the order of the description. A page is among them through its iControlWrapper.
    int getControlCount() const { return static_cast<int>(controls.size()); }
    CControl* getControl(int position) const;    // Past the list's end: the frame's own child there, if a control.
    int getTagOfIndex(int position) const;       // -1 outside the list.
    int findNextIndex(int tag, int after) const; // Start after -1; answers -1 when there are no more.
    float getValueOfTag(int tag) const;          // Of the first control with the tag; -1 without one.
    std::optional<int> findParameter(int x, int y) const override;
    void collectControls();
    void refreshTags();

    // The first control with the tag, if it is of that class.
    template <class Control = CControl>
    Control* getFirstControl(int tag) const {
        return dynamic_cast<Control*>(getControl(findNextIndex(tag, -1)));
    }

    // Calls the function for every control with the tag that is of that class.
    template <class Control = CControl, class Function>
    void forEachControl(int tag, Function function) const {
        for (int position = findNextIndex(tag, -1); position >= 0; position = findNextIndex(tag, position)) {
            if (auto* control = dynamic_cast<Control*>(getControl(position)))
                function(*control);
        }
    }

    // Outlines the controls of a tag. A highlight outlasts closing the editor, a marker does not.
    void setTagHighlight(int tag, bool on, int colourIndex);
    void setTagMarker(int tag, bool on, int colourIndex);
    void restoreHighlights();

    void setFrameCallback(iVSTFrameCallbackInterface* delegate) { frameCallback = delegate; }
    int onControlMouseDown(int kind, int tag) override;

protected:
    virtual std::unique_ptr<CView> createCustomView(const ViewElement& /*element*/) { return nullptr; }
    virtual void viewsCreated() {} // Before the controls are collected.

    void loadXmlResource(std::string_view name);
    void buildFromXml(std::string_view text);
    void createViews(const XmlNode* first, CViewContainer* parent, CControlListener* listener);
    void collectControlsIn(const iCGinterface* container);
    void clearControls();

    // [any thread] False on every thread while the editor is closed.
    bool isWindowThread() const noexcept { return windowThread.get() == os::currentThreadId(); }

    // [any thread] What an override of setParameter begins with. Off the window's thread it only marks the tag and
    // answers true; applyDeferredValues, which idle calls, then calls setParameter again.
    bool deferValue(int index, float value) noexcept;
    void applyDeferredValues();

private:
    struct DeferredValue {
        std::atomic<bool> marked{false};
        Relaxed<float> value;
    };

    void createFrame(void* parentWindow, iVSTFrameCallbackInterface* callback);

    std::vector<CControl*> controls;
    std::vector<int> tags; // What each control's tag was when it was collected.
    std::vector<std::unique_ptr<iControlWrapper>> wrappers;
    std::map<int, int> highlights; // The colour index by tag.
    iVSTFrameCallbackInterface* frameCallback = nullptr;

    Relaxed<os::ThreadId> windowThread;
    std::array<DeferredValue, kGUIEndOfSavedParams> deferredValues; // By tag.
    std::atomic<bool> anyValueDeferred{false};
    int tagBeingApplied = -1;
};

} // namespace sonadrift
