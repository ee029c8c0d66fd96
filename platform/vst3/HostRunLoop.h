// HostRunLoop: lends a Linux host's IRunLoop to the module's timers and windows, for as long as it lives.
#pragma once

#include "platform/os/RunLoop.h"
#include "platform/vst3/View.h"

#include <memory>
#include <vector>

namespace sonadrift::vst3 {

// [user-interface thread]
class HostRunLoop final : private os::RunLoop {
public:
    // Null when the host's object offers no loop, as none does on Windows.
    static std::unique_ptr<HostRunLoop> borrowFrom(FUnknown* hostObject);

    explicit HostRunLoop(Ref<IRunLoop> loop);
    ~HostRunLoop() override;

private:
    class Relay;

    void addTimer(Handler& handler, std::chrono::milliseconds period) override;
    void addReader(Handler& handler, int fileDescriptor) override;
    void remove(Handler& handler) override;

    Ref<IRunLoop> loop;
    std::vector<Ref<Relay>> relays;
    os::RunLoopLoan loan{*this}; // Last, as its beginning adds handlers and its end removes them.
};

} // namespace sonadrift::vst3
