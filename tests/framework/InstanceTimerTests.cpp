// The timer that all instances share, in a running event loop.
#include "framework/InstanceTimer.h"
#include "platform/os/Timer.h"
#include "tests/framework/SilentEffect.h"
#include "tools/host/EventLoop.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace sonadrift::test {
namespace {

using namespace std::chrono_literals;

class TickingEffect final : public SilentEffect {
public:
    // Registering comes last, once the callback is in place, because a tick may call it from then
    // on.
    explicit TickingEffect(std::function<void()> onTick) : onTick(std::move(onTick)) { registerPlug(*this); }
    // Done here, while onTick still exists; members are destroyed only after this body.
    ~TickingEffect() override { unregisterPlug(*this); }

    void onTimer() override { onTick(); }

private:
    std::function<void()> onTick;
};

class InstanceTimerTest : public testing::Test {
protected:
    std::unique_ptr<TickingEffect> effectNoting(char letter) {
        return std::make_unique<TickingEffect>([this, letter] { ticks += letter; });
    }

    std::string nextTicks(std::size_t count) {
        // Counting starts afresh, and one round may bring more ticks than were asked for, so the
        // surplus is cut off below.
        ticks.clear();
        loop.runUntil([&] { return ticks.size() >= count; });
        return ticks.substr(0, count);
    }

    host::EventLoop loop;
    // Declared after the loop it refers to, and therefore destroyed before it.
    os::RunLoopLoan loan{loop};
    std::string ticks;
};

TEST_F(InstanceTimerTest, CallsTheRegisteredInstancesInOrderAndEndsWithTheLast) {
    auto first = effectNoting('a');
    auto second = effectNoting('b');
    EXPECT_EQ(nextTicks(4), "abab");

    SilentEffect stranger;
    unregisterPlug(stranger);
    first.reset();
    EXPECT_EQ(nextTicks(2), "bb");

    second.reset();
    // The last instance takes the timer's handler out of the loop; the next one to register must
    // bring it back.
    EXPECT_EQ(loop.handlerCount(), 0U);
    first = effectNoting('c');
    EXPECT_EQ(nextTicks(2), "cc");
}

// Told of a new latency, a host may well take instances away and make others.
TEST_F(InstanceTimerTest, AHostMayChangeTheListFromInsideATick) {
    std::unique_ptr<TickingEffect> other;
    const TickingEffect replacer([&] {
        // Only the first tick finds the string empty. It makes 'c' before the assignment destroys
        // 'b', all during the round. "acac" then demands that 'c' ticks in that same round and 'b'
        // not at all.
        if (ticks.empty())
            other = effectNoting('c');
        ticks += 'a';
    });
    other = effectNoting('b');
    EXPECT_EQ(nextTicks(4), "acac");
}

TEST_F(InstanceTimerTest, AnotherThreadCannotTakeAnInstanceAwayDuringItsTick) {
    std::thread remover;
    std::atomic<bool> removed = false;
    TickingEffect effect([&] {
        remover = std::thread([&] {
            unregisterPlug(effect);
            removed = true;
        });
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(removed);
    });

    // The loop must stop after one tick, since assigning to a thread that is still joinable ends
    // the program.
    ASSERT_TRUE(loop.runUntil([&] { return remover.joinable(); }));
    remover.join();
}

} // namespace
} // namespace sonadrift::test
