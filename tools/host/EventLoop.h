// EventLoop: what a host's user-interface thread does between its own jobs. On Windows it dispatches the thread's
// messages; on Linux it serves the timers and readers of whoever it has been lent to.
#pragma once

#include "platform/os/RunLoop.h"

#include <functional>
#include <vector>

namespace sonadrift::host {

// [user-interface thread] A handler may run the loop again from inside.
class EventLoop final : public os::RunLoop {
public:
    // Long enough for a busy machine; only a wait that fails takes this long.
    static constexpr std::chrono::seconds usualPatience{30};

    void runFor(std::chrono::milliseconds duration);

    // Answers whether the condition came true in time.
    bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience = usualPatience);

    std::size_t handlerCount() const { return timers.size() + readers.size(); }

    void addTimer(Handler& handler, std::chrono::milliseconds period) override;
    void addReader(Handler& handler, int fileDescriptor) override;
    void remove(Handler& handler) override;

private:
    using Clock = std::chrono::steady_clock;

    struct Timer {
        Handler* handler;
        std::chrono::milliseconds period;
        Clock::time_point due;
    };

    struct Reader {
        bool operator==(const Reader&) const = default;

        Handler* handler;
        int fileDescriptor;
    };

    std::chrono::milliseconds timeToNextTick() const;
    void serveTimers();
    void serveSystem(std::chrono::milliseconds longestWait);

    std::vector<Timer> timers;
    std::vector<Reader> readers;
};

} // namespace sonadrift::host
