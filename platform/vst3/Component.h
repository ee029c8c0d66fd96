// The component's part of the binary interface: an effect's life, its buses and its state.
#pragma once

#include "platform/vst3/FUnknown.h"
#include "platform/vst3/Text.h"

namespace sonadrift::vst3 {

using Bool8 = std::uint8_t;

// These enumerators count from 0 in the order written and cross the binary interface as 32-bit
// numbers, so a new one may only go at the end.
enum class MediaType : std::int32_t { audio, event };
enum class BusDirection : std::int32_t { input, output };
enum class BusType : std::int32_t { main, auxiliary };
enum class SeekMode : std::int32_t { fromStart, fromHere, fromEnd };

constexpr std::uint32_t kDefaultActive = 1;

// Another compiler's code reads this memory directly, so the order and the sizes of the fields are
// as fixed as a table of methods.
struct BusInfo {
    MediaType media;
    BusDirection direction;
    std::int32_t channelCount;
    Text name;
    BusType busType;
    // A set of bits, to be tested with & against kDefaultActive.
    std::uint32_t flags;
};

struct RoutingInfo {
    MediaType media;
    std::int32_t bus;
    std::int32_t channel;
};

// The counts and positions that it answers through a pointer are optional. A short read or write may answer ok.
struct IBStream : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("C3BF6EA2309947529B6BF9901EE33E9B");

    // A caller that needs the whole buffer passes done and compares it with size, as ok alone does
    // not prove it. An implementation must accept null for done.
    virtual Result read(void* buffer, std::int32_t size, std::int32_t* done) = 0;
    virtual Result write(const void* buffer, std::int32_t size, std::int32_t* done) = 0;
    // The offset is signed, so that fromHere and fromEnd can go backwards: -4 from the end is the
    // last four bytes.
    virtual Result seek(std::int64_t offset, SeekMode mode, std::int64_t* position) = 0;
    virtual Result tell(std::int64_t* position) = 0;
};

struct IHostApplication : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("58E595CCDB2D49698B6AAF8C36A664E5");

    virtual Result getName(Text name) = 0;
    virtual Result createInstance(const FUID* classId, const FUID* interfaceId, void** object) = 0;
};

struct IPluginBase : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("22888DDB156E45AE8358B34808190625");

    virtual Result initialize(FUnknown* context) = 0;
    virtual Result terminate() = 0;
};

// The table begins with the three methods of FUnknown and the two of IPluginBase, so
// getControllerClassId is the sixth entry. A method added to either parent would shift all of
// these.
struct IComponent : Continues<IPluginBase> {
    static constexpr FUID iid = FUID::fromString("E831FF31F2D54301928EBBEE25697802");

    virtual Result getControllerClassId(FUID* classId) = 0;
    virtual Result setIoMode(std::int32_t mode) = 0;
    virtual std::int32_t getBusCount(MediaType media, BusDirection direction) = 0;
    virtual Result getBusInfo(MediaType media, BusDirection direction, std::int32_t index, BusInfo* info) = 0;
    virtual Result getRoutingInfo(RoutingInfo* input, RoutingInfo* output) = 0;
    virtual Result activateBus(MediaType media, BusDirection direction, std::int32_t index, Bool8 active) = 0;
    virtual Result setActive(Bool8 active) = 0;
    virtual Result setState(IBStream* stream) = 0;
    virtual Result getState(IBStream* stream) = 0;
};

} // namespace sonadrift::vst3
