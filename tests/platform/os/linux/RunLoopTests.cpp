// Timers follow the loops that hosts lend, and leave nothing behind in a loop that has been taken back.
#include "platform/os/RunLoop.h"
#include "platform/os/Timer.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

namespace sonadrift::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Ticks when told to, and objects to whatever a host's loop would not forgive.
struct StrictLoop : os::RunLoop {
    // The tests declare the loop before its loans and timers, so by the time it is destroyed each
    // timer must have been removed.
    ~StrictLoop() override { EXPECT_THAT(timers, IsEmpty()); }

    void addTimer(Handler& handler, std::chrono::milliseconds period) override {
        // Adding the same handler twice fails here, and removing one that is not registered fails
        // in remove().
        EXPECT_TRUE(timers.emplace(&handler, period).second);
    }
    void addReader(Handler& /*handler*/, int /*fileDescriptor*/) override { ADD_FAILURE(); }
    void remove(Handler& handler) override { EXPECT_EQ(timers.erase(&handler), 1U); }

    void tick() const {
        // Walks a copy, because a tick may add or remove timers and so invalidate iterators into
        // the map itself.
        for (const auto& timer : std::map(timers))
            timer.first->onRunLoopEvent();
    }

    std::map<Handler*, std::chrono::milliseconds> timers;
};

TEST(RunLoopLoan, GoesOnServingATimerThatHasThrown) {
    StrictLoop loop;
    const os::RunLoopLoan loan(loop);
    const os::Timer timer(10ms, [] { throw std::bad_alloc(); });
    EXPECT_THROW(loop.tick(), std::bad_alloc);
    // A timer that marks itself as busy during a tick must clear the mark when its function
    // throws, or this second tick would pass without a call.
    EXPECT_THROW(loop.tick(), std::bad_alloc);
}

TEST(RunLoopLoan, WakesATimerThatWasRestingAndLetsItRestAgain) {
    StrictLoop loop;
    int ticks = 0;
    // No loop is lent yet, so the timer exists without being registered anywhere.
    const os::Timer timer(10ms, [&] { ++ticks; });

    for (int loans = 1; loans <= 2; ++loans) {
        {
            const os::RunLoopLoan loan(loop);
            EXPECT_THAT(loop.timers, ElementsAre(Pair(testing::_, 10ms)));
            loop.tick();
        }
        // The loan has ended, so this tick must find no timer. Each pass thus adds exactly one
        // tick, and the count equals the number of loans so far.
        loop.tick();
        EXPECT_EQ(ticks, loans);
    }
}

TEST(RunLoopLoan, LeavesATimerToExactlyOneLoopWhicheverLoanEndsFirst) {
    // Tries both orders. If the loan that ends is the one serving the timer, the timer has to move
    // to the other loop; if not, it has to stay where it is.
    for (const int endsFirst : {0, 1}) {
        StrictLoop loops[2];
        std::optional<os::RunLoopLoan> loans[2];
        loans[0].emplace(loops[0]);
        loans[1].emplace(loops[1]);
        const os::Timer timer(10ms, [] {});
        EXPECT_EQ(loops[0].timers.size() + loops[1].timers.size(), 1U);

        loans[endsFirst].reset();
        EXPECT_THAT(loops[endsFirst].timers, IsEmpty());
        EXPECT_EQ(loops[1 - endsFirst].timers.size(), 1U);
    }
}

TEST(RunLoopLoan, OfALoopLentTwiceLastsUntilBothHaveEnded) {
    StrictLoop loop;
    std::optional<os::RunLoopLoan> first(std::in_place, loop);
    const os::RunLoopLoan second(loop);
    const os::Timer timer(10ms, [] {});

    // Ending one of the two loans must not take the timer out of the loop, and the second loan
    // must not have registered it twice, which StrictLoop would report.
    first.reset();
    EXPECT_EQ(loop.timers.size(), 1U);
}

} // namespace
} // namespace sonadrift::test
