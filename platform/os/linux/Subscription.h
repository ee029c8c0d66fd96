// Subscription: has a function called by whichever run loop is on loan, for as long as the subscription lives.
#pragma once

#include "platform/os/RunLoop.h"

#include <functional>
#include <memory>
#include <variant>

namespace sonadrift::os {

class Subscription : private RunLoop::Handler {
public:
    // A timer's period, or a file descriptor that is watched for something to read.
    using Trigger = std::variant<std::chrono::milliseconds, int>;

    // The function may destroy the subscription. It is not entered again while it runs.
    Subscription(Trigger trigger, std::function<void()> onEvent);
    virtual ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    friend class RunLoopLoan;

    struct Callback {
        std::function<void()> function;
        bool running = false;
    };

    void moveTo(RunLoop* newLoop);
    void onRunLoopEvent() override;

    Trigger trigger;
    std::shared_ptr<Callback> callback;
    RunLoop* loop = nullptr;
};

} // namespace sonadrift::os
