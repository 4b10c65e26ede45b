/// A screen of over 500 widgets, in which a counter changes, a card blinks and the mouse moves every frame.

#include "engine/gui/Canvas.h"
#include "engine/gui/draw/DrawList.h"
#include "engine/gui/widgets/Text.h"
#include "engine/platform/Input.h"
#include "engine/render/Gpu.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "tools/bench/frame/Bench.h"

namespace vx::bench {
namespace {

/// 72 cards of 7 widgets each.
constexpr const char* Screenful = R"(
<Panel look="ground">
  <Column pad="24" gap="16">
    <Text name="counter" style="number"/>
    <Grid columns="12" gap="16">
      <Column name="card" look="card" height="156" pad="12" gap="4" repeat="72">
        <Image sprite="chest-gold" grow="1"/>
        <Text style="tag" text="Arena $index"/>
        <Row look="track" height="36" justify="center">
          <Plate look="bar-fill" amount="0.4" inset="2"/>
          <Icon glyph="clock" size="28"/>
          <Text style="timer" text="1h 48m"/>
        </Row>
      </Column>
    </Grid>
  </Column>
</Panel>)";

// Times the same changing screen twice: first the step and the painting into a draw list, then the
// step with a real rendering. Both share one frame counter, so the second series carries on where
// the first ended.
void Measure() {
    const Ref<Canvas> canvas = Canvas::Instance();
    const Ref<SceneObject> panel = Instantiate(Template::Parse(Screenful), canvas->Root());
    const Ref<Text> counter = panel->FindDescendant("counter")->GetComponent<Text>();
    // The search by name gives one card, and its parent holds all the copies, of which this takes
    // the last.
    const Ref<SceneObject> lastCard = panel->FindDescendant("card")->Parent()->Children().back();
    int frame = 0;
    const auto step = [&] {
        counter->SetText(std::to_string(++frame));
        lastCard->SetActive(frame % 2 == 0);
        // Both coordinates get the same value, so the pointer runs down a diagonal and starts
        // again at the top after a screen's height. It is queued before the step, so that this
        // very step can handle it.
        Input::PushPointer(InputEvent::Kind::PointerMove, Vec2(frame % Screen::Height()));
        Loop::Step();
    };

    const auto list = std::make_unique<DrawList>();
    const double own = MedianSecondsOf(600, [&] {
        step();
        canvas->Paint(*list);
    });
    const double drawn = MedianSecondsOf(60, [&] {
        step();
        // Cleared for each frame, so that the count reported below is that of the last frame alone
        // and not a sum of 60.
        Gpu::Drawn() = {};
        Rendering::CaptureScreen();
        // Waits for the graphics work, which would otherwise fall outside the measured time.
        Gpu::Finish();
    });
    Report("gui_cpu_ms", own * 1000, "ms");
    Report("gui_draws", Gpu::Drawn().Draws, "draws");
    Report("gui_frame_ms", drawn * 1000, "ms");
    Loop::Shutdown();
}

const RegisterBench bench("gui", Measure);

}  // namespace
}  // namespace vx::bench
