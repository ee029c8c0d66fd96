/*
 * Turns the host callback's raw answers into a time pointer and a string.
 */
#include "platform/effect/AudioEffectX.h"

#include <array>
#include <bit>

namespace sonadrift {

const VstTimeInfo* AudioEffectX::getTimeInfo(std::uint32_t wantedFlags) {
    return std::bit_cast<const VstTimeInfo*>(callHost(audioMasterGetTime, 0, wantedFlags));
}

std::string AudioEffectX::getHostVendorString() {
    // One zeroed character beyond the host's room ends even an answer that fills all 256.
    std::array<char, vendorStringRoom + 1> vendor{};
    callHost(audioMasterGetVendorString, 0, 0, vendor.data());
    return vendor.data();
}

} // namespace sonadrift
