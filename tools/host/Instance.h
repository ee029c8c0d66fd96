// Instance: one effect in the small host, taken through its life in the order that real hosts keep.
#pragma once

#include "tools/host/BlockLists.h"
#include "tools/host/ComponentHandler.h"
#include "tools/host/EventLoop.h"

namespace sonadrift::host {

using Sound = std::vector<std::vector<double>>; // By channel, all of one length.

struct Setup {
    double rateHz = 48'000;
    int blockFrames = 512;
    int channels = 2;
    vst3::SampleSize sampleSize = vst3::SampleSize::float32;
};

class Instance {
public:
    // With a loop, the plug-in's timers run on Linux even while no editor is open.
    explicit Instance(vst3::Ref<vst3::IComponent> newComponent, EventLoop* loop = nullptr);
    ~Instance();

    // [user-interface thread] Starting again first stops.
    void start(const Setup& newSetup = {});
    void stop();

    // [audio thread] Neither allocates. Both send the waiting changes and events with their first block.
    void play(Sound& sound, const Sound& sidechain = {}); // In place, block by block.
    void process(vst3::ProcessData data);                 // One call, with whatever buses the caller describes.

    // [audio thread] For the next block.
    void set(vst3::ParamID id, double normalized) { inputChanges.add(id, normalized); }
    void setPlain(vst3::ParamID id, double plain) { set(id, controller->plainParamToNormalized(id, plain)); }

    // [user-interface thread]
    std::string saveState() const;
    [[nodiscard]] bool loadState(std::string_view bytes) const;
    vst3::ParameterInfo parameterTitled(std::string_view title) const;
    std::vector<std::u16string> programNames() const;
    void selectProgram(int program) const;

    ComponentHandler handler; // Before the plug-in, which holds a reference to it.
    const vst3::Ref<vst3::IComponent> component;
    const vst3::Ref<vst3::IAudioProcessor> processor = vst3::query<vst3::IAudioProcessor>(component.get());
    const vst3::Ref<vst3::IEditController> controller = vst3::query<vst3::IEditController>(component.get());

    // The audio thread's. The transport starts out playing at 120 beats a minute, and moves on with every block.
    std::optional<vst3::ProcessContext> transport;
    ParameterChanges inputChanges;
    EventList inputEvents;
    ParameterChanges outputChanges; // They add up until the caller clears them.
    bool offersOutputChanges = true;

private:
    template <class Sample>
    void playBlocks(Sound& sound, const Sound& sidechain, std::vector<Sample>& room);

    Setup setup;
    bool started = false;
    std::vector<float> floatRoom;
    std::vector<double> doubleRoom;
};

} // namespace sonadrift::host
