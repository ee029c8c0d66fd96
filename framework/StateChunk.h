// StateChunk: the bytes of a host's saved state, a bank file or a preset file. They are JSON text and its NUL, either
// as they are or as a zlib stream behind the header "ZIP ".
#pragma once

#include <string>
#include <string_view>

namespace sonadrift {

using StateChunk = std::string;

constexpr std::size_t maxInflatedBytes = std::size_t{64} << 20;

// The compressed form, or the plain one should zlib fail.
StateChunk zipChunk(std::string_view text);

struct UnzippedChunk {
    std::string text; // Empty when the stream is damaged or inflates beyond maxInflatedBytes.
    int size = 0;     // Of the whole chunk when it is compressed, else of its text.
};

// Takes either form, with or without the NUL.
UnzippedChunk unzipChunk(std::string_view chunk);

} // namespace sonadrift
