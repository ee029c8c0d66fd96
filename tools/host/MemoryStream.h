// MemoryStream: the stream through which a state goes into a plug-in or comes out of it.
#pragma once

#include "platform/vst3/Component.h"
#include "platform/vst3/Object.h"

namespace sonadrift::host {

// Holds a state as one string with a single cursor that reading and writing share, so whoever has
// just written must seek back before reading the same bytes. Reads and writes both finish in
// advance, which moves the cursor and reports the count.
class MemoryStream : public vst3::Object<vst3::IBStream> {
public:
    explicit MemoryStream(std::string_view bytes = {}) : bytes(bytes) {}

    // Near the end this copies only what is left and still answers ok, so the end shows only as a
    // smaller count in done.
    vst3::Result read(void* buffer, std::int32_t size, std::int32_t* done) override {
        return advance(bytes.copy(static_cast<char*>(buffer), size, cursor), done);
    }

    // Overwrites from the cursor and grows the string where needed: 4 bytes written at position 8
    // of 10 leave 12.
    vst3::Result write(const void* buffer, std::int32_t size, std::int32_t* done) override {
        bytes.replace(cursor, size, static_cast<const char*>(buffer), size);
        return advance(size, done);
    }

    vst3::Result seek(std::int64_t offset, vst3::SeekMode mode, std::int64_t* position) override {
        const std::size_t origins[] = {0, cursor, bytes.size()};
        // A negative offset works by unsigned wrap-around: from the end of 10 bytes, -4 gives 6,
        // while -11 wraps to a huge target, which the next check refuses.
        const std::size_t target = origins[static_cast<int>(mode)] + offset;
        if (target > bytes.size())
            return vst3::Result::no;
        cursor = target;
        return tell(position);
    }

    vst3::Result tell(std::int64_t* position) override {
        if (position)
            *position = static_cast<std::int64_t>(cursor);
        return vst3::Result::ok;
    }

    std::string bytes;

private:
    vst3::Result advance(std::size_t count, std::int32_t* done) {
        cursor += count;
        if (done)
            *done = static_cast<std::int32_t>(count);
        return vst3::Result::ok;
    }

    std::size_t cursor = 0;
};

} // namespace sonadrift::host
