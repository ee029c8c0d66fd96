// A host's run loop belongs to its user-interface thread, whichever threads make and destroy the instances.
#include "tests/host/ModuleFixture.h"
#include "tools/host/OfferedRunLoop.h"

#include <thread>

namespace sonadrift::test {
namespace {

struct WatchedRunLoop final : host::OfferedRunLoop {
    using OfferedRunLoop::OfferedRunLoop;

    Result registerTimer(vst3::ITimerHandler* handler, std::uint64_t periodMs) override {
        EXPECT_EQ(std::this_thread::get_id(), owner);
        return OfferedRunLoop::registerTimer(handler, periodMs);
    }

    const std::thread::id owner = std::this_thread::get_id();
};

TEST(RunLoop, IsLeftAloneByAThreadThatMakesAndDestroysAnInstance) {
    const host::Module module(SONADRIFT_BUNDLE);
    host::EventLoop loop;
    WatchedRunLoop offered(loop);
    const auto component = module.createComponent();
    component->initialize(&offered);

    std::thread([&] { module.createComponent(); }).join();
    EXPECT_EQ(loop.handlerCount(), 1U);
    component->terminate();
}

} // namespace
} // namespace sonadrift::test
