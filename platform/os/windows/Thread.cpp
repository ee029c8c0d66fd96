/*
 * Wraps the system's number for the calling thread.
 */
#include "platform/os/Thread.h"

#include <windows.h>

namespace sonadrift::os {

ThreadId currentThreadId() noexcept {
    return ThreadId{GetCurrentThreadId()};
}

} // namespace sonadrift::os
