// All the bytes of a host's stream, in or out, however few of them it moves in one call.
#pragma once

#include "platform/vst3/Component.h"

#include <optional>

namespace sonadrift::vst3 {

// From the start, or from where it stands when the stream cannot seek. Nothing when it holds more than maxBytes.
std::optional<std::string> readStream(IBStream& stream, std::size_t maxBytes);

Result writeStream(IBStream& stream, std::string_view bytes);

} // namespace sonadrift::vst3
