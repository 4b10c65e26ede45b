#include "core/plain/CompressionUtils.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <memory>

#include "base/Text.h"

namespace vx::CompressionUtils {
namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input) {
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

Bytes Zip(std::string_view text) {
    z_stream stream = StreamOver(AsBytes(text));
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamCloser closer(&stream, deflateEnd);

    Bytes packed(deflateBound(&stream, stream.avail_in));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw CompressionError("Cannot write the GZip stream");
    packed.resize(stream.total_out);
    return packed;
}

std::string Unzip(ByteView bytes, size_t limit) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    const StreamCloser closer(&stream, inflateEnd);

    std::string unpacked;
    std::array<std::uint8_t, 1 << 15> block;
    for (int status = Z_OK; status != Z_STREAM_END || stream.avail_in > 0;) {
        // A GZip stream may hold several members, one after the other.
        if (status == Z_STREAM_END) inflateReset(&stream);
        stream.next_out = block.data();
        stream.avail_out = block.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw CompressionError(fmt::format("Not a GZip stream: {}", stream.msg ? stream.msg : "cut short"));

        unpacked += AsText({block.data(), block.size() - stream.avail_out});
        if (unpacked.size() > limit)
            throw CompressionError(fmt::format("The GZip stream holds more than {} bytes", limit));
    }
    return text::RepairUtf8(unpacked);
}

}  // namespace vx::CompressionUtils
