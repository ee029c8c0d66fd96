// RunLoop: the host's event loop, on Linux. The module starts no thread, so its timers and its X connections are
// served by whichever loop a host has lent it. Windows needs none of this: there the host dispatches messages.
#pragma once

#include <chrono>

namespace sonadrift::os {

// [user-interface thread]
class RunLoop {
public:
    class Handler {
    public:
        virtual void onRunLoopEvent() = 0;

    protected:
        ~Handler() = default;
    };

    virtual ~RunLoop() = default;

    // A handler is added once, for one purpose. It may remove itself, or any other, while it runs.
    virtual void addTimer(Handler& handler, std::chrono::milliseconds period) = 0;
    virtual void addReader(Handler& handler, int fileDescriptor) = 0;
    virtual void remove(Handler& handler) = 0;
};

// Lends a loop to the module for the loan's lifetime. Loans may overlap and end in any order: timers and readers
// move on to a loop that remains, and rest while there is none.
class RunLoopLoan {
public:
    explicit RunLoopLoan(RunLoop& loop);
    ~RunLoopLoan();
    RunLoopLoan(const RunLoopLoan&) = delete;
    RunLoopLoan& operator=(const RunLoopLoan&) = delete;

private:
    RunLoop& loop;
};

} // namespace sonadrift::os
