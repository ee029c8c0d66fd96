// The factory's part of the binary interface: how a host learns what a module offers, and makes one of its classes.
#pragma once

#include "platform/vst3/FUnknown.h"

namespace sonadrift::vst3 {

constexpr std::int32_t kUnicodeFactory = 16;
// The largest value that a signed 32-bit field such as cardinality can hold, so in effect no
// limit.
constexpr std::int32_t kManyInstances = 0x7FFFFFFF;
constexpr std::string_view kAudioModuleClass = "Audio Module Class";

struct FactoryInfo {
    char vendor[64];
    char url[256];
    char email[128];
    std::int32_t flags;
};

struct ClassInfo {
    FUID classId;
    std::int32_t cardinality;
    char category[32];
    char name[64];
};

// Only the texts typed Character widen in the UTF-16 form. The categories stay bytes in both, so
// name takes 64 bytes or 128, and classFlags moves from offset 116 to 180. The fields up to
// category lie as they do in ClassInfo.
template <class Character>
struct ExtendedClassInfo {
    FUID classId;
    std::int32_t cardinality;
    char category[32];
    Character name[64];
    std::uint32_t classFlags;
    char subCategories[128];
    Character vendor[64];
    Character version[64];
    Character sdkVersion[64];
};

using ClassInfo2 = ExtendedClassInfo<char>;
using ClassInfoW = ExtendedClassInfo<char16_t>;

// Hosts call these functions by their place in the table, so their order is part of the interface.
// Moving one, or adding one here, would also shift those of the two interfaces that continue this
// one.
struct IPluginFactory : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("7A4D811C52114A1FAED9D2EE0B43BF9F");

    virtual Result getFactoryInfo(FactoryInfo* info) = 0;
    virtual std::int32_t countClasses() = 0;
    virtual Result getClassInfo(std::int32_t index, ClassInfo* info) = 0;
    virtual Result createInstance(const FUID* classId, const FUID* interfaceId, void** object) = 0;
};

struct IPluginFactory2 : Continues<IPluginFactory> {
    static constexpr FUID iid = FUID::fromString("0007B650F24B4C0BA464EDB9F00B2ABB");

    virtual Result getClassInfo2(std::int32_t index, ClassInfo2* info) = 0;
};

struct IPluginFactory3 : Continues<IPluginFactory2> {
    static constexpr FUID iid = FUID::fromString("4555A2ABC1234E579B12291036878931");

    virtual Result getClassInfoUnicode(std::int32_t index, ClassInfoW* info) = 0;
    virtual Result setHostContext(FUnknown* context) = 0;
};

} // namespace sonadrift::vst3
