// The UTF-8 helpers, which live low enough for the toolkit to reach them too.
#pragma once

#include "platform/os/Utf8.h"

namespace sonadrift {

using os::appendUtf8;
using os::truncateUtf8;

} // namespace sonadrift
