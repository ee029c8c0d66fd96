// AEffEditor: an effect's editor, as the effect and the host adaptor see it.
#pragma once

#include "platform/effect/AudioEffectX.h"

#include <cstdint>

namespace sonadrift {

struct ERect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;
};

enum VstVirtualKey : std::uint8_t {
    VKEY_NONE = 0,
    VKEY_BACK = 1,
    VKEY_TAB = 2,
    VKEY_RETURN = 4,
    VKEY_ESCAPE = 6,
    VKEY_SPACE = 7,
    VKEY_END = 9,
    VKEY_HOME = 10,
    VKEY_LEFT = 11,
    VKEY_UP = 12,
    VKEY_RIGHT = 13,
    VKEY_DOWN = 14,
    VKEY_DELETE = 22,
};

enum VstModifierKey : std::uint8_t { MODIFIER_SHIFT = 1, MODIFIER_ALTERNATE = 2, MODIFIER_CONTROL = 4 };

struct VstKeyCode {
    char32_t character = 0; // 0 for a key that types nothing.
    VstVirtualKey virt = VKEY_NONE;
    std::uint8_t modifier = 0;
};

// An editor is known to its effect for as long as it lives. All of it runs on the window's thread but setParameter.
class AEffEditor {
public:
    explicit AEffEditor(AudioEffectX& effect) : effect(effect) { effect.setEditor(this); }
    virtual ~AEffEditor() { effect.setEditor(nullptr); }
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;

    AudioEffectX& getEffect() const { return effect; }

    virtual ERect getRect() const = 0;
    virtual bool open(void* parentWindow) = 0; // A null parent opens the editor without a window.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool hasWindow() const { return isOpen(); } // Also false when the system could not make one.
    virtual void idle() = 0;

    // Each answers whether the editor used the event.
    virtual bool onKeyDown(const VstKeyCode& key) = 0;
    virtual bool onKeyUp(const VstKeyCode& key) = 0;
    virtual bool onWheel(float distance) = 0;

    // The tag of the control at that point of the frame.
    virtual std::optional<int> findParameter(int /*x*/, int /*y*/) const { return std::nullopt; }

    // [any thread] Shows a value that the effect was given. Neither waits nor allocates off the window's thread.
    virtual void setParameter(int index, float value) = 0;

private:
    AudioEffectX& effect;
};

} // namespace sonadrift
