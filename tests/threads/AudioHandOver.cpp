/// Runs under ThreadSanitizer: one thread renders while the main thread starts, steers and drops an engine, a short
/// clip and a streamed one. Fails on a race, and when the rendering thread allocates or frees.

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "audio/synth/EngineRenderer.h"
#include "base/Archive.h"
#include "engine/sound/mixer/Mixer.h"
#include "engine/sound/mixer/SoundClip.h"

namespace vx {
namespace {

// True just while this thread is inside Mixer::Render. The allocator hooks run on whichever thread
// allocates, so the flag is per thread: the main thread sees its own copy, which stays false, and
// its allocations are not counted.
thread_local bool rendering = false;
// Atomic, as the main thread reads it while the audio thread may still be counting.
std::atomic<int> heapUses = 0;

// Does no more than count, since printing from here could allocate and so enter the hook again.
void NoteHeapUse(const volatile void* /*memory*/) {
    if (rendering) ++heapUses;
}

struct EngineStream : SoundStream {
    explicit EngineStream(const ZQ_EngineSound::AccelDecelModelFileHeader& model)
        : Renderer(model, true, SampleRate, 1) {}

    bool Read(std::span<float> block, float /*pitch*/) override {
        Renderer.Render(block, Channels);
        return true;
    }

    ZQ_EngineSound::EngineRenderer Renderer;
};

int Run(const Archive& resources) {
    const auto model = ZQ_EngineSound::ReadModelFile(resources.ReadBytes("engines/four.bin"));
    const auto read = [&](const char* entry) {
        return SharedBytes::Of(std::make_shared<Bytes>(resources.ReadBytes(entry)));
    };
    SoundClip tick("tick", read("sounds/UITick.ogg"));
    SoundClip track("track", read("music/Race1.ogg"));
    Mixer::OpenOffline();

    // Relaxed, so that the test itself orders nothing between the threads.
    std::atomic<int> audibleBlocks = 0;
    // Declared after the clips and the counter, so it is stopped and joined before they are
    // destroyed. The music voice, declared later, is dropped while rendering still goes on.
    std::jthread audio([&](const std::stop_token& stop) {
        std::array<float, 1024> block{};
        while (!stop.stop_requested()) {
            rendering = true;
            Mixer::Render(block);
            rendering = false;
            // The first sample stands for the block, so one that happens to begin with 0 is not
            // counted.
            if (block[0] != 0) audibleBlocks.fetch_add(1, std::memory_order_relaxed);
        }
    });

    Voice music(track.Open(true), {});
    for (int race = 0; race < 5; ++race) {
        const auto engine = std::make_shared<EngineStream>(model);
        const Voice car(engine, {});
        // A race lasts for 200 more audible blocks: begun at 350, it ends at 550.
        const int goal = audibleBlocks.load(std::memory_order_relaxed) + 200;
        for (int frame = 0; audibleBlocks.load(std::memory_order_relaxed) < goal; ++frame) {
            // Climbs from 0 to 0.98 over 50 frames, then starts again at 0.
            const float share = static_cast<float>(frame % 50) / 50;
            engine->Renderer.Update({.Frequency = 70 * share, .Load = share, .Volume = 1});
            music.Update({.Left = share, .Paused = frame % 7 == 0});
            // The voice is a temporary, so its handle is gone by the end of the statement,
            // whatever the audio thread is doing.
            if (frame % 16 == 0) Voice(tick.Open(false), {}).LetFinish();
        }
    }
    if (heapUses > 0) std::fprintf(stderr, "The audio thread used the heap %d times.\n", heapUses.load());
    return heapUses > 0 ? 1 : 0;
}

}  // namespace
}  // namespace vx

int main() {
    // Installed before Run starts the audio thread, so that its first block is watched too. The
    // lambda drops the size, and allocations and frees share one counter.
    __sanitizer_install_malloc_and_free_hooks([](const volatile void* memory, size_t) { vx::NoteHeapUse(memory); },
                                              vx::NoteHeapUse);
    return vx::Run(vx::Archive(vx::Files::ContentFolder() / "resources.zip"));
}
