/*
 * Takes a module from loading to its first effect. The library must be loaded before an export can
 * be found, and the entry call, if wanted, must succeed before anyone asks for the factory.
 */
#include "tools/host/Module.h"

namespace sonadrift::host {

using namespace vst3;

Module::Module(const std::filesystem::path& bundle, Entry entry) : library(load(bundle)), entry(entry) {
    // Throwing here means that the destructor never runs, so a refused entry is not followed by an
    // exit call.
    if (entry == Entry::called && !callEntry())
        throw std::runtime_error("the module refuses to start");
}

Module::~Module() {
    if (entry == Entry::called)
        guarded([this] { callExit(); });
}

Ref<IPluginFactory> Module::factory() const {
    return Ref<IPluginFactory>::adopt(getPluginFactory());
}

Ref<IComponent> Module::createComponent() const {
    const auto maker = factory();
    ClassInfo info{};
    void* component = nullptr;
    if (!maker || maker->getClassInfo(0, &info) != Result::ok ||
        maker->createInstance(&info.classId, &IComponent::iid, &component) != Result::ok)
        throw std::runtime_error("the module makes no effect");
    // The plug-in hands over a reference that the caller owns, hence adopt.
    return Ref<IComponent>::adopt(static_cast<IComponent*>(component));
}

} // namespace sonadrift::host
