/*
 * Waits until a watched file descriptor is ready or the time is up, then calls the handlers
 * concerned. It walks a copy of the readers, because a handler may add or remove some, and looks
 * each one up again so that a removed reader is not called.
 */
#include "tools/host/EventLoop.h"

#include <poll.h>

#include <algorithm>

namespace sonadrift::host {

void EventLoop::serveSystem(std::chrono::milliseconds longestWait) {
    const std::vector<Reader> watched = readers;
    std::vector<pollfd> requests;
    requests.reserve(watched.size());
    for (const Reader& reader : watched)
        requests.push_back({reader.fileDescriptor, POLLIN, 0});
    // Zero means that the time ran out, a negative answer that poll failed, for instance through a
    // signal.
    if (poll(requests.data(), requests.size(), static_cast<int>(longestWait.count())) <= 0)
        return;

    for (std::size_t index = 0; index < watched.size(); ++index) {
        const bool stillWanted = std::ranges::find(readers, watched[index]) != readers.end();
        if (requests[index].revents != 0 && stillWanted)
            watched[index].handler->onRunLoopEvent();
    }
}

} // namespace sonadrift::host
