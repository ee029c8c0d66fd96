/*
 * Moves whole strings of bytes through streams that may take or give less than they are asked for.
 * Reading measures the stream, then appends pieces of at most 65536 bytes until it has that size
 * or nothing more comes; a stream that ends early yields what it gave. Writing repeats with the
 * rest, and fails if the stream stops accepting bytes.
 */
#include "platform/vst3/Streams.h"

#include <algorithm>

namespace sonadrift::vst3 {

namespace {

// Leaves the stream at its start if it can. Some streams refuse a read that reaches past their end, so the size counts.
std::optional<std::size_t> measure(IBStream& stream) {
    std::int64_t position = 0;
    std::int64_t size = 0;
    const bool measured =
        stream.seek(0, SeekMode::fromEnd, &position) == Result::ok && stream.tell(&size) == Result::ok;
    stream.seek(0, SeekMode::fromStart, &position);
    return measured && size > 0 ? std::optional<std::size_t>(size) : std::nullopt;
}

} // namespace

std::optional<std::string> readStream(IBStream& stream, std::size_t maxBytes) {
    constexpr std::size_t pieceBytes = 1 << 16;
    // One byte past the limit reveals an unmeasured stream that is too long: with a limit of 100,
    // getting 101 bytes answers nothing.
    const std::size_t size = measure(stream).value_or(maxBytes + 1);

    std::string bytes;
    for (bool flowing = true; flowing && bytes.size() < size;) {
        const std::size_t start = bytes.size();
        const auto wanted = static_cast<std::int32_t>(std::min(size - start, pieceBytes));
        std::int32_t done = 0;
        bytes.resize(start + wanted);
        flowing = stream.read(&bytes[start], wanted, &done) == Result::ok && done > 0;
        // Drops the unfilled part of the piece, and keeps a count outside 0 to wanted from
        // changing the size wrongly.
        bytes.resize(start + std::clamp(done, 0, wanted));
        if (bytes.size() > maxBytes)
            return std::nullopt;
    }
    return bytes;
}

Result writeStream(IBStream& stream, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto wanted = static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), INT32_MAX));
        std::int32_t done = wanted; // For a stream that does not count.
        if (const Result result = stream.write(bytes.data(), wanted, &done); result != Result::ok)
            return result;
        if (done <= 0)
            return Result::no;
        bytes.remove_prefix(std::min(done, wanted));
    }
    return Result::ok;
}

} // namespace sonadrift::vst3
