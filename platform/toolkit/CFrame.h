// CFrame: the root of the views. It composes them in one buffer, which the system's window only shows, and turns
// what the user does in that window into calls on the right view.
#pragma once

#include "platform/os/Cursor.h"
#include "platform/os/Window.h"
#include "platform/toolkit/CFileSelector.h"
#include "platform/toolkit/CViewContainer.h"

#include <memory>
#include <vector>

namespace sonadrift {

enum CKnobMode : int { kCircularMode = 0, kLinearMode = 2 };

// What a frame needs of its editor.
class VSTGUIEditorInterface {
public:
    virtual ~VSTGUIEditorInterface() = default;

    virtual int getKnobMode() const = 0;
    virtual void beginEdit(int tag) = 0;
    virtual void endEdit(int tag) = 0;
};

// [window's thread] A frame that a std::shared_ptr owns may be closed and let go of from inside one of its own
// callbacks: it and its views then live until the event has been dealt with.
class CFrame : public CViewContainer, public os::WindowListener, public std::enable_shared_from_this<CFrame> {
public:
    // On a null parent the frame is headless: it works as usual, but has no window and leaves the pointer alone.
    CFrame(const CRect& size, void* parentWindow, VSTGUIEditorInterface* editor);
    ~CFrame() override;

    // Cancels whatever the user is doing and destroys the window. Afterwards the frame tells nobody anything.
    void close();
    bool isClosed() const { return closed; }
    bool hasWindow() const { return window != nullptr; }
    void* getSystemWindow() const;
    VSTGUIEditorInterface* getEditor() const { return editor; }

    void setSize(int width, int height);
    void invalidRect(const CRect& rect);
    void idle(); // Draws what is dirty or invalid and puts it on the screen.
    const CBitmap& getPicture() const { return buffer; }
    CDrawContext& getDrawContext() { return context; } // For measuring text outside draw.

    CView* getFocusView() const { return focusView; }
    void setFocusView(CView* view); // The former one then gets looseFocus.

    // A direct child that alone gets the mouse while it is set.
    CView* getModalView() const { return modalView; }
    void setModalView(CView* view) { modalView = view; }

    // A pop-up menu or a text field: it lies above all views, in the frame's coordinates, and is first to get all
    // input. It goes when its owner, which becomes the focus view, loses the focus.
    void showOverlay(std::unique_ptr<CView> view, CView& owner);
    CView* getOverlay() const { return overlay.get(); }

    CFileSelector& getFileSelector() { return fileSelector; }

    // The pointer, for controls that hide it during a drag. A headless frame only keeps the record.
    void showCursor(bool show); // Calls nest. Closing brings the pointer back.
    bool isCursorHidden() const { return cursorHides > 0; }
    os::ScreenPoint getCursorPosition() const;
    void setCursorPosition(os::ScreenPoint position);
    CPoint getCurrentMouseLocation() const;

    bool turnWheel(float notches); // A turn that the host reports: it applies wherever the pointer is.
    int onKeyDown(const VstKeyCode& key) override;
    int onKeyUp(const VstKeyCode& key) override;

    // What the window reports, or whoever stands in for the user of a headless frame.
    os::Picture picture() override;
    void mouseDown(const os::MouseEvent& event) override;
    void mouseUp(const os::MouseEvent& event) override;
    void mouseMoved(const os::MouseEvent& event) override;
    void mouseLeft() override;
    void mouseCaptureLost() override;
    bool mouseWheel(const os::MouseEvent& event, int notches) override;
    bool keyDown(const os::KeyEvent& event) override;
    void keyboardFocusLost() override;

private:
    friend class CControl;
    friend class CFileSelector;
    friend class CView;
    friend class CViewContainer;

    // Keeps the frame, and every view that is removed meanwhile, alive while calls into views are on the stack.
    class Dispatch {
    public:
        explicit Dispatch(CFrame& frame);
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

    private:
        CFrame& frame;
        std::shared_ptr<CFrame> lifeline;
    };

    static void tick(CView& view);
    static void collectDirtyViews(CView& view);
    void repaint();
    void cancelFocus();
    void closeOverlay();
    CView* touchOverlay();
    void hover(CView* view);
    void followPointer();
    bool routeWheel(const os::MouseEvent& event, float notches);
    CView* keyTarget();
    void reportBeginEdit(CControl& control, int tag);
    void reportEndEdit(CControl& control, int tag);
    void withdraw(CView& view);
    void retire(std::unique_ptr<CView> view);
    void destroyRetiredViews();
    void forget(const CView& view);

    VSTGUIEditorInterface* editor;
    CBitmap buffer;
    CDrawContext context{buffer};
    std::vector<CRect> invalidRects;
    std::unique_ptr<os::Window> window;
    CFileSelector fileSelector{*this};

    std::unique_ptr<CView> overlay;
    CView* focusView = nullptr;
    CView* modalView = nullptr;
    CView* hoveredView = nullptr;
    std::vector<CControl*> editingControls;
    std::vector<std::unique_ptr<CView>> retiredViews;

    os::MouseEvent pointer;
    CButtons dragButton = 0;
    int cursorHides = 0;
    int dispatchDepth = 0;
    bool overlayTouched = false;
    bool painting = false;
    bool closed = false;
};

} // namespace sonadrift
