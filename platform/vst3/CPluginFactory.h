// CPluginFactory: tells a host which classes a module offers, and makes their instances.
#pragma once

#include "platform/vst3/Factory.h"
#include "platform/vst3/Object.h"

#include <vector>

namespace sonadrift::vst3 {

// [any thread, once the classes are registered]
class CPluginFactory : public Object<IPluginFactory3> {
public:
    using CreateFunction = FUnknown* (*)(void* context); // Hands over a reference, or answers null.

    explicit CPluginFactory(const FactoryInfo& info) : factoryInfo(info) {}

    void registerClass(const ClassInfo2& info, CreateFunction create, void* context = nullptr);

    Result getFactoryInfo(FactoryInfo* info) override;
    std::int32_t countClasses() override { return static_cast<std::int32_t>(classes.size()); }
    Result getClassInfo(std::int32_t index, ClassInfo* info) override;
    Result getClassInfo2(std::int32_t index, ClassInfo2* info) override;
    Result getClassInfoUnicode(std::int32_t index, ClassInfoW* info) override;
    Result createInstance(const FUID* classId, const FUID* interfaceId, void** object) override;
    Result setHostContext(FUnknown* /*context*/) override { return Result::notImplemented; }

private:
    struct Class {
        ClassInfo2 info;
        CreateFunction create;
        void* context;
    };

    template <class Info>
    Result describe(std::int32_t index, Info* info);

    FactoryInfo factoryInfo;
    std::vector<Class> classes;
};

} // namespace sonadrift::vst3
