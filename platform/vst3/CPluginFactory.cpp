/*
 * Keeps a list of classes, each with its description, a create function and that function's
 * context. A host asks for descriptions by index and for instances by class id. The three forms of
 * class description share one template, which fills the fields that the given structure has. All
 * classes should be registered before a host asks, since indexes follow the order of registration.
 */
#include "platform/vst3/CPluginFactory.h"

#include "platform/vst3/Text.h"

namespace sonadrift::vst3 {

void CPluginFactory::registerClass(const ClassInfo2& info, CreateFunction create, void* context) {
    classes.push_back({info, create, context});
}

Result CPluginFactory::getFactoryInfo(FactoryInfo* info) {
    if (!info)
        return Result::invalidArgument;
    *info = factoryInfo;
    return Result::ok;
}

template <class Info>
Result CPluginFactory::describe(std::int32_t index, Info* info) {
    if (!info || index < 0 || index >= countClasses())
        return Result::invalidArgument;

    const ClassInfo2& known = classes[index].info;
    *info = {};
    info->classId = known.classId;
    info->cardinality = known.cardinality;
    copyText(known.category, info->category);
    copyText(known.name, info->name);
    // ClassInfo lacks these fields, so the branch must be dropped at compile time for the template
    // to build.
    if constexpr (!std::is_same_v<Info, ClassInfo>) {
        info->classFlags = known.classFlags;
        copyText(known.subCategories, info->subCategories);
        copyText(known.vendor, info->vendor);
        copyText(known.version, info->version);
        copyText(known.sdkVersion, info->sdkVersion);
    }
    return Result::ok;
}

Result CPluginFactory::getClassInfo(std::int32_t index, ClassInfo* info) {
    return describe(index, info);
}

Result CPluginFactory::getClassInfo2(std::int32_t index, ClassInfo2* info) {
    return describe(index, info);
}

Result CPluginFactory::getClassInfoUnicode(std::int32_t index, ClassInfoW* info) {
    return describe(index, info);
}

Result CPluginFactory::createInstance(const FUID* classId, const FUID* interfaceId, void** object) {
    if (!classId || !interfaceId || !object)
        return Result::invalidArgument;
    *object = nullptr;

    const auto found = std::ranges::find(classes, *classId, [](const Class& each) { return each.info.classId; });
    if (found == classes.end())
        return Result::noInterface;
    return guarded([&] {
        // Takes over the reference that create hands out and drops it on return. The host keeps
        // the one from queryInterface, and without that interface the new object is released.
        const auto instance = Ref<FUnknown>::adopt(found->create(found->context));
        return instance ? instance->queryInterface(interfaceId, object) : Result::outOfMemory;
    });
}

} // namespace sonadrift::vst3
