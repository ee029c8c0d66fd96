// PlugBase's programs and A/B slots.
#include "framework/PlugBase.h"

#include "platform/effect/AEffEditor.h"
#include "platform/os/Utf8.h"

namespace sonadrift {

namespace {

constexpr bool isABSlot(int slot) {
    return slot >= 0 && slot < PlugBase::numABSlots;
}

} // namespace

void PlugBase::setProgram(int program) {
    if (!isProgram(program))
        return;

    // The scope covers both halves, so a host that answers the announcement by setting the A/B
    // select parameter does not switch slots halfway through. The lock is released after the first
    // half.
    const LoadingScope loading(*this);
    {
        const std::scoped_lock lock(programGuard);
        applyProgram(program, kNumParams);
    }
    announceProgram(kNumParams);
}

void PlugBase::applyProgram(int program, int valueCount) noexcept {
    curProgram = program;
    // The values also go into the current A/B slot, replacing what it held.
    for (int index = 0; index < valueCount; ++index)
        storeLiveValue(index, programs[program].values[index]);
}

void PlugBase::announceProgram(int valueCount) {
    // The hook comes first, so that a subclass has taken in the new values before the editor and
    // the host are told of them.
    onParametersChanged(true);
    for (int index = 0; index < valueCount; ++index) {
        if (getEditor())
            getEditor()->setParameter(index, parameters[index].value);
        automate(index, parameters[index].value);
    }
    updateDisplay();
}

void PlugBase::setCurrentProgramIndex(int program) {
    const std::scoped_lock lock(programGuard);
    // The live values stay as they are, but later changes through setParameter land in the newly
    // chosen program.
    if (isProgram(program))
        curProgram = program;
}

void PlugBase::setProgramNameIndexed(std::string_view name, int program) {
    if (!isProgram(program))
        return;
    const std::string_view truncated = os::truncateUtf8(name, maxProgramNameBytes);
    const std::scoped_lock lock(programGuard);
    // The comparison uses the shortened name, so a long name that is cut to the text already
    // stored does not count as a change.
    if (std::string& stored = programs[program].name; stored != truncated) {
        stored = truncated;
        // This is a read followed by a write. Without the guard, two renames at once could count
        // as one.
        programNameChanges = programNameChanges + 1;
    }
}

std::string PlugBase::getProgramName() const {
    const std::scoped_lock lock(programGuard);
    return programs[curProgram].name;
}

std::optional<std::string> PlugBase::getProgramNameIndexed(int /*category*/, int program) const {
    if (!isProgram(program))
        return std::nullopt;
    const std::scoped_lock lock(programGuard);
    return programs[program].name;
}

void PlugBase::storeABSlot(int slot) {
    if (!isABSlot(slot))
        return;
    for (int index = 0; index < kNumParams; ++index)
        abSlots[slot].values[index] = parameters[index].value;
}

void PlugBase::recallABSlot(int slot) {
    if (!isABSlot(slot))
        return;

    const LoadingScope loading(*this);
    // The slot must become current before the loop. Each value set below is also stored in the
    // current slot, so the slot being left would otherwise be overwritten with the new one's
    // values.
    currentABSlot = slot;
    for (int index = 0; index < kNumParams; ++index)
        setParameterAutomated(index, abSlots[slot].values[index]);
    onParametersChanged(true);
}

bool PlugBase::switchesABSlot(int index, float value) {
    // The loading test stops recursion: recallABSlot sets the select parameter too, and that must
    // not start another recall.
    if (index != abSelectParameter || isLoading())
        return false;
    // The cast drops the fraction, so a plain value of 2.9 means slot 2. Movement within the same
    // slot is treated as an ordinary parameter change.
    const int slot = static_cast<int>(normalizedToPlain(index, value));
    if (slot == getABSlot())
        return false;
    recallABSlot(slot);
    return true;
}

} // namespace sonadrift
