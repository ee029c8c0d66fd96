// The module's entry and its factory: who Sonadrift is to a host, and how an instance comes to be.
#include "platform/vst3/Module.h"

#include "gui/product/PlugEd.h"
#include "host/VST3Wrap.h"
#include "platform/os/ModuleWide.h"
#include "platform/vst3/CPluginFactory.h"

#include <mutex>

namespace sonadrift {

namespace {

using namespace vst3;

constexpr std::string_view effectName = "Sonadrift";

// Projects find the effect by this identifier, so nothing that goes into it may ever change.
FUID deriveClassId() {
    constexpr std::string_view formatCode = "VSE";
    constexpr std::string_view effectCode = "sodr";
    std::string bytes = std::string(formatCode).append(effectCode).append(effectName);
    bytes.resize(sizeof(FUID)); // Leaves nine characters of the name, or pads it with zeros.

    std::string digits;
    for (const unsigned char byte : bytes)
        digits += {FUID::hexDigits[byte >> 4], FUID::hexDigits[byte & 0xF]};
    return FUID::fromString(digits);
}

ClassInfo2 describeEffect() {
    ClassInfo2 info{};
    info.classId = deriveClassId();
    info.cardinality = kManyInstances;
    copyText(kAudioModuleClass, info.category);
    copyText(effectName, info.name);
    copyText("Fx|Pitch Shift", info.subCategories);
    copyText("1.0", info.version);
    copyText("VST 3.0.2", info.sdkVersion);
    return info;
}

FUnknown* createVST3WrapInstance(void* /*context*/) {
    return static_cast<IAudioProcessor*>(makeRef<VST3Wrap>(PlugEd::create).detach());
}

// The lock keeps one thread from being handed the factory that another is just letting go of. On Windows a mutex
// needs destroying, and a host may let go of the factory from its exit handler.
os::ModuleWide<std::mutex> factoryMutex;
IPluginFactory* currentFactory = nullptr;

class ModuleFactory final : public CPluginFactory {
public:
    ModuleFactory()
        : CPluginFactory({"Quorvane", "https://quorvane.example", "info@quorvane.example", kUnicodeFactory}) {
        static const ClassInfo2 effectInfo = describeEffect();
        registerClass(effectInfo, createVST3WrapInstance);
    }

    std::uint32_t release() override {
        const std::scoped_lock lock(*factoryMutex);
        const std::uint32_t left = CPluginFactory::release();
        if (left == 0)
            currentFactory = nullptr;
        return left;
    }
};

} // namespace

bool vst3::InitModule() noexcept {
    runningAsVst3 = true;
    return true;
}

bool vst3::DeinitModule() noexcept {
    return true;
}

IPluginFactory* vst3::acquireFactory() noexcept {
    const std::scoped_lock lock(*factoryMutex);
    if (currentFactory)
        currentFactory->addRef();
    else
        guarded([] { currentFactory = makeRef<ModuleFactory>().detach(); });
    return currentFactory;
}

} // namespace sonadrift
