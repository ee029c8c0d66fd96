// Timers in a running event loop.
#include "platform/os/Thread.h"
#include "platform/os/Timer.h"
#include "tools/host/EventLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace sonadrift::test {
namespace {

using namespace std::chrono_literals;

// Members are destroyed in reverse order: the timer goes first, then the loan, then the loop that
// both depend on.
class TimerTest : public testing::Test {
protected:
    // Long enough that any other timer of the same period would have ticked.
    void letTicksPass() {
        int ticks = 0;
        const os::Timer clock(10ms, [&] { ++ticks; });
        ASSERT_TRUE(loop.runUntil([&] { return ticks >= 3; }));
    }

    host::EventLoop loop;
    os::RunLoopLoan loan{loop};
    std::optional<os::Timer> timer;
    int calls = 0;
};

TEST_F(TimerTest, TicksOnItsOwnThreadAndNoFasterThanAsked) {
    const auto start = os::tickCount();
    const os::ThreadId thread = os::currentThreadId();
    // Only calls on the creating thread are counted, so ticks arriving on another thread would
    // never bring the count to three.
    timer.emplace(50ms, [&] { calls += os::currentThreadId() == thread; });

    ASSERT_TRUE(loop.runUntil([&] { return calls >= 3; }));
    // Three periods of 50 ms make about 150 ms. The lower bound leaves one period of slack for
    // coarse clocks.
    EXPECT_GE(os::tickCount() - start, 100ms);
}

TEST_F(TimerTest, MayBeDestroyedByItsOwnFunction) {
    const auto captured = std::make_shared<int>();
    timer.emplace(10ms, [this, captured] {
        // This destroys the timer while its function is still running, and the lambda goes on
        // using its captures afterwards. The function object therefore has to live until it
        // returns: two owners here, the test and the lambda, and one once the tick is over.
        timer.reset();
        EXPECT_EQ(captured.use_count(), 2);
        ++calls;
    });

    letTicksPass();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(TimerTest, IsNotEnteredAgainWhileTheHostRunsItsLoopInsideATick) {
    bool returned = false;
    // The first tick runs the loop from within itself for three ticks of another timer. This timer
    // must stay silent meanwhile, leaving calls at 1, but must tick again once the first call has
    // returned.
    timer.emplace(10ms, [&] {
        if (++calls > 1)
            return;
        letTicksPass();
        EXPECT_EQ(calls, 1);
        returned = true;
    });
    EXPECT_TRUE(loop.runUntil([&] { return returned && calls > 1; }));
}

TEST_F(TimerTest, StopsWhenAnotherThreadDestroysIt) {
    timer.emplace(10ms, [&] { ++calls; });
    // The loop does not run between making the timer and join(), so no tick can have been
    // delivered before the destruction. Even one that was already due must not arrive later.
    std::thread([this, maker = os::currentThreadId()] {
        EXPECT_NE(os::currentThreadId(), maker);
        timer.reset();
    }).join();

    letTicksPass();
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace sonadrift::test
