// OfferedRunLoop: an EventLoop as a plug-in sees it. A host offers it through its context, its frames or both.
#pragma once

#include "platform/vst3/Object.h"
#include "platform/vst3/View.h"
#include "tools/host/EventLoop.h"

#include <list>

namespace sonadrift::host {

// [user-interface thread]
class OfferedRunLoop : public vst3::Object<vst3::IRunLoop> {
public:
    explicit OfferedRunLoop(EventLoop& loop) : loop(loop) {}

    vst3::Result registerEventHandler(vst3::IEventHandler* handler, std::int32_t fileDescriptor) override {
        // The lambda carries only the raw pointer; the Ref kept beside it in the registration
        // holds the plug-in's object.
        loop.addReader(add(handler, [=] { handler->onFDIsSet(fileDescriptor); }), fileDescriptor);
        return vst3::Result::ok;
    }

    vst3::Result registerTimer(vst3::ITimerHandler* handler, std::uint64_t periodMs) override {
        loop.addTimer(add(handler, [=] { handler->onTimer(); }), std::chrono::milliseconds(periodMs));
        return vst3::Result::ok;
    }

    // Both kinds of handler sit in one list and leave it by the same path, compared as FUnknown
    // pointers.
    vst3::Result unregisterEventHandler(vst3::IEventHandler* handler) override { return remove(handler); }
    vst3::Result unregisterTimer(vst3::ITimerHandler* handler) override { return remove(handler); }

private:
    struct Registration final : os::RunLoop::Handler {
        // Through a copy, because the call may end the registration.
        void onRunLoopEvent() override { std::function<void()>{call}(); }

        vst3::Ref<vst3::FUnknown> handler;
        std::function<void()> call;
    };

    // Stores the handler and its call together, and returns the list's own element, because the
    // loop goes on using that very object when an event arrives.
    Registration& add(vst3::FUnknown* handler, std::function<void()> call) {
        Registration& added = registrations.emplace_back();
        added.handler = vst3::Ref(handler);
        added.call = std::move(call);
        return added;
    }

    // Ends one registration for each call: a handler registered twice stays in the list once more.
    // An unknown handler changes nothing and gets the answer no.
    vst3::Result remove(vst3::FUnknown* handler) {
        const auto found =
            std::ranges::find(registrations, handler, [](const Registration& each) { return each.handler.get(); });
        if (found == registrations.end())
            return vst3::Result::no;
        // The loop has to let go first, since erasing destroys the object that it would call.
        loop.remove(*found);
        registrations.erase(found);
        return vst3::Result::ok;
    }

    EventLoop& loop;
    // A list, because its elements keep their addresses while others come and go. A vector would
    // move them as it grew, and the loop would be left with stale addresses.
    std::list<Registration> registrations;
};

} // namespace sonadrift::host
