// Module: a bundle's library, loaded as any host would load it and reached through its three exports alone.
#pragma once

#include "platform/vst3/Component.h"
#include "platform/vst3/Factory.h"

#include <filesystem>
#include <memory>

namespace sonadrift::host {

// It must outlive all that comes from it. What fails throws std::runtime_error, here and in the rest of this folder.
class Module {
public:
    enum class Entry { called, skipped }; // On Windows a host is free not to call the entry.

    explicit Module(const std::filesystem::path& bundle, Entry entry = Entry::called);
    ~Module();

    vst3::Ref<vst3::IPluginFactory> factory() const;
    vst3::Ref<vst3::IComponent> createComponent() const; // Of the factory's first class.

    static bool isInMemory(const std::filesystem::path& bundle);

private:
    using Library = std::unique_ptr<void, void (*)(void*)>;

    // Each system has its own of these.
    static Library load(const std::filesystem::path& bundle);
    void* findExport(const char* name) const;
    bool callEntry() const;
    void callExit() const;

    template <class Function>
    Function* exported(const char* name) const {
        if (void* address = findExport(name))
            return reinterpret_cast<Function*>(address);
        throw std::runtime_error(std::string("the module does not export ") + name);
    }

    Library library;
    vst3::IPluginFactory* (*getPluginFactory)() = exported<vst3::IPluginFactory*()>("GetPluginFactory");
    Entry entry;
};

} // namespace sonadrift::host
