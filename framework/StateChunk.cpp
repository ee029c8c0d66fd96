/*
 * Packs JSON text into a chunk and unpacks it again. Packing adds the NUL, deflates both behind
 * the header and falls back to the plain bytes. Unpacking goes by the header, inflates up to a
 * size limit and cuts the text at its first NUL. Both directions call pump until zlib answers
 * something other than Z_OK.
 */
#include "framework/StateChunk.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

namespace sonadrift {

namespace {

constexpr std::string_view zipHeader = "ZIP ";

using StreamEnder = std::unique_ptr<z_stream, int (*)(z_streamp)>;

z_stream streamOver(std::string_view input) {
    z_stream stream{};
    // The stream only points at the input, so those bytes must outlive it.
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

// Runs deflate or inflate for one buffer of output, and answers its status.
int pump(int (*coder)(z_streamp, int), z_stream& stream, int flush, std::string& output) {
    std::array<char, 8192> piece{};
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = static_cast<uInt>(piece.size());
    const int status = coder(&stream, flush);
    // avail_out is the room left over: 192 left of 8192 means that 8000 bytes were produced.
    output.append(piece.data(), piece.size() - stream.avail_out);
    return status;
}

std::optional<StateChunk> compressed(std::string_view bytes) {
    z_stream stream = streamOver(bytes);
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        return std::nullopt;
    const StreamEnder ender(&stream, deflateEnd);

    StateChunk chunk(zipHeader);
    int status = Z_OK;
    // With Z_FINISH, Z_OK means that the piece was full and more is to come.
    while (status == Z_OK)
        status = pump(deflate, stream, Z_FINISH, chunk);
    if (status == Z_STREAM_END)
        return chunk;

    std::fputs("bailing!\n", stderr);
    return std::nullopt;
}

// A stream that is merely cut short yields what it holds; the JSON reader then decides.
std::string inflated(std::string_view bytes) {
    z_stream stream = streamOver(bytes);
    if (inflateInit(&stream) != Z_OK)
        return {};
    const StreamEnder ender(&stream, inflateEnd);

    std::string output;
    int status = Z_OK;
    while (status == Z_OK) {
        status = pump(inflate, stream, Z_NO_FLUSH, output);
        // Checked after each piece, so the output overshoots the limit by at most 8192 bytes
        // before it is dropped.
        if (output.size() > maxInflatedBytes)
            return {};
    }
    if (status != Z_STREAM_END && status != Z_BUF_ERROR)
        return {};
    return output;
}

std::string_view upToNul(std::string_view bytes) {
    // Without a NUL, find answers npos and substr keeps everything.
    return bytes.substr(0, bytes.find('\0'));
}

} // namespace

StateChunk zipChunk(std::string_view text) {
    const StateChunk plain = std::string(text) + '\0';
    return compressed(plain).value_or(plain);
}

UnzippedChunk unzipChunk(std::string_view chunk) {
    if (!chunk.starts_with(zipHeader)) {
        const std::string_view text = upToNul(chunk);
        // The NUL is not counted: "{}" and its NUL give a size of 2.
        return {std::string(text), static_cast<int>(text.size())};
    }

    std::string text = inflated(chunk.substr(zipHeader.size()));
    text.resize(upToNul(text).size());
    return {std::move(text), static_cast<int>(chunk.size())};
}

} // namespace sonadrift
