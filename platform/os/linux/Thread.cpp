#include "platform/os/Thread.h"

#include <pthread.h>

namespace sonadrift::os {

ThreadId currentThreadId() noexcept {
    return ThreadId{pthread_self()};
}

} // namespace sonadrift::os
