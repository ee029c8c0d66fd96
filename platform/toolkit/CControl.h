// CControl: a view with a tag and a value, which tells a listener when the user changes the value.
#pragma once

#include "platform/toolkit/CView.h"

namespace sonadrift {

class CControl;

// A listener may hide or remove views, rebuild menus or close the editor from inside any of these.
class CControlListener {
public:
    virtual ~CControlListener() = default;

    virtual void valueChanged(CControl& control) = 0;

    // Asked before a press with a modifier key reaches the control. An answer other than 0 swallows the press.
    virtual int controlModifierClicked(CControl& /*control*/, CButtons /*buttons*/) { return 0; }
    virtual void controlBeginEdit(CControl& /*control*/) {}
    virtual void controlEndEdit(CControl& /*control*/) {}
};

// The bits of a control's style.
enum CControlStyle : int {
    kHorizontal = 1,
    kVertical = 2,
    kRight = 16, // A horizontal slider has its minimum on the right.
    kTop = 32,   // A vertical slider has its minimum at the top.
    kCheckStyle = 1024,
};

class CControl : public CView {
public:
    explicit CControl(const CRect& size, CControlListener* listener = nullptr, int tag = 0,
                      SharedBitmap background = {});
    CControl(const CControl&) = default;
    ~CControl() override;

    virtual float getValue() const { return value; }
    virtual void setValue(float newValue) { value = newValue; } // Neither clamps nor tells the listener.
    float getMin() const { return 0; }
    float getMax() const { return 1; }
    void bounceValue(); // Clamps the stored value, without going through setValue.

    float getDefaultValue() const { return defaultValue; }
    void setDefaultValue(float newDefault) { defaultValue = newDefault; }
    float getWheelInc() const { return wheelInc; }
    void setWheelInc(float increment) { wheelInc = increment; }

    virtual int getTag() const { return tag; }
    virtual void setTag(int newTag) { tag = newTag; }
    virtual CControlListener* getListener() const { return listener; }

    // Bracket a gesture for the host. Pairs nest and only the outermost is reported; a stray end does nothing.
    // The editor hears nothing of a control whose tag is negative.
    void beginEdit();
    void endEdit();
    bool isEditOpen() const { return edit.depth > 0; }

    // For exactly the left button with the control key: returns to the default, as an edit of its own, and answers
    // true.
    bool checkDefaultValue(CButtons buttons);

    // Also dirty while the value differs from the one last drawn.
    bool isDirty() const override;
    void setDirty(bool isNowDirty = true) override;

    void onInteractionCancelled() override;
    bool isTypeOf(std::string_view className) const override;

protected:
    void notifyListener();            // The one given to the constructor, if any.
    void changeValue(float newValue); // Clamps and sets it; tells the listener if that is a change.
    void changeValueAsEdit(float newValue);
    bool stepByWheel(float notches, CButtons buttons); // A wheel increment a notch, a tenth of it with shift.
    float getBoundedValue() const;

private:
    friend class CFrame;

    struct Edit {
        int depth = 0;
        int tag = 0; // The end is reported under the tag of the begin.
    };

    bool isFrameClosed() const;
    void finishEdit();

    CControlListener* listener;
    int tag;
    float value = 0;
    float drawnValue = 0;
    float defaultValue = 0.5F;
    float wheelInc = 0.1F;
    Transient<Edit> edit;
};

} // namespace sonadrift
