/*
 * Compresses frames with libvorbis and gathers the resulting Ogg pages in memory. An Encoder
 * serves one file: its constructor emits the headers, Add takes the sound in batches, and a last
 * empty Add closes the stream, without which the end of the sound would be missing.
 */
#include "tools/bake/sounds/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace vx::bake::sounds {
namespace {

class Encoder {
public:
    Encoder(int channels, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, SampleRate, quality) != 0)
            throw std::runtime_error("the Vorbis encoder refused its settings");
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // Flushing closes the header pages, because Ogg Vorbis wants audio to begin on a fresh
        // page.
        TakePages(ogg_stream_flush);
    }

    // The libvorbis states hold pointers to one another, which a copy would leave aimed at the old
    // object.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // Clears in the reverse order of setup, since the block refers to the analysis and that to
        // the info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    /// No frames end the stream.
    void Add(std::span<const Frame> frames) {
        float** channels = vorbis_analysis_buffer(&analysis, static_cast<int>(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            channels[0][i] = info.channels == 1 ? (frames[i].Left + frames[i].Right) / 2 : frames[i].Left;
            if (info.channels == 2) channels[1][i] = frames[i].Right;
        }
        // Writing zero frames is how libvorbis is told that the stream ends.
        vorbis_analysis_wrote(&analysis, static_cast<int>(frames.size()));
        // One batch may complete several blocks or none.
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        TakePages(frames.empty() ? ogg_stream_flush : ogg_stream_pageout);
    }

    std::vector<std::uint8_t> File;

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        // A page points into the stream's own buffers, so its bytes are copied before the next one
        // is requested.
        for (ogg_page page; next(&stream, &page) != 0;) {
            File.insert(File.end(), page.header, page.header + page.header_len);
            File.insert(File.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

}  // namespace

std::vector<std::uint8_t> EncodeVorbis(const Stereo& sound, int channels, float quality) {
    constexpr std::size_t Batch = 4096;
    Encoder encoder(channels, quality);
    for (std::size_t done = 0; done < sound.size(); done += Batch)
        encoder.Add(std::span(sound).subspan(done, std::min(Batch, sound.size() - done)));
    encoder.Add({});
    return std::move(encoder.File);
}

}  // namespace vx::bake::sounds
