/*
 * Feeds made-up input to the engine and checks what the game can see of it, then does the same for
 * the device services and the window. Input is pushed into a queue and takes effect at the next
 * loop step, so each check follows a step. The window tests put SDL events into SDL's own queue
 * and run whole frames, which takes them through translation, input, loop state and drawing.
 * Environment variables belong to the whole process, so tests that rely on them set or clear them
 * first.
 */
#include <SDL.h>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Loop.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using Kind = InputEvent::Kind;

TEST(Input, APressAndReleaseWithinOneFrameAreBothSeenOnce) {
    // Both events arrive before the step, so looking only at the final key state would lose the
    // tap. The second step shows that the two flags last a single frame.
    Input::PushKey(Key::Space, true);
    Input::PushKey(Key::Space, false);
    Loop::Step();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Space) && Input::WasKeyReleased(Key::Space));
    EXPECT_FALSE(Input::IsKeyHeld(Key::Space));
    Loop::Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Space) || Input::WasKeyReleased(Key::Space));
}

TEST(Input, ASwallowedKeyHidesItsReleaseButNotTheNextPress) {
    // The swallowed round comes first, so the plain round after it also proves that swallowing
    // ends with that release.
    for (bool swallowed : {true, false}) {
        Input::PushKey(Key::Escape, true);
        Loop::Step();
        if (swallowed) Input::Swallow(Key::Escape);
        Input::PushKey(Key::Escape, false);
        Loop::Step();
        EXPECT_NE(Input::WasKeyReleased(Key::Escape), swallowed);
    }
}

TEST(Input, TheFirstFingerIsThePrimaryPointer) {
    Input::PushPointer(Kind::PointerDown, {1, 1}, 1);
    Input::PushPointer(Kind::PointerDown, {2, 2}, 2);
    // Lifting the second finger must neither release the pointer nor move it, though all three
    // events stay in the list for those who follow every finger.
    Input::PushPointer(Kind::PointerUp, {2, 2}, 2);
    Loop::Step();
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    EXPECT_EQ(Input::Events().size(), 3u);
}

TEST(Input, ArrowKeysEaseTheTilt) {
    Input::PushKey(Key::Left, true);
    Loop::Step();
    // One short step moves the tilt less than half way. Comparing for equality later works because
    // the easing ends exactly at the full tilt and at zero instead of only coming close.
    EXPECT_THAT(Input::Tilt(), testing::AllOf(testing::Lt(0), testing::Gt(-Input::FullTilt / 2)));
    Loop::Step(0.3f);
    EXPECT_EQ(Input::Tilt(), -Input::FullTilt);
    Input::PushKey(Key::Left, false);
    Loop::Step(0.3f);
    EXPECT_EQ(Input::Tilt(), 0);
}

TEST(Device, OpensOnlyWebAddresses) {
    test::LogCapture log;
    // The scheme may be in any case and must have something after it. Shell characters in a query
    // are ordinary text, while a line break anywhere means refusal.
    for (auto [address, opens] : {std::pair{"https://example.org/a?b=$(c)", true},
                                  {"HTTP://example.org", true},
                                  {"file:///etc/passwd", false},
                                  {"--help", false},
                                  {"https://", false},
                                  {"https://a\n--b", false}})
        EXPECT_EQ(Device::OpenAddress(address), opens) << address;
}

TEST(Device, ReadsTheLanguageFromTheLocale) {
    // In the usual lookup these take precedence over LANG, so one left over from the user's
    // session would decide the result. The encoding after the dot and the variant after the @ are
    // cut off, and both C and an empty locale mean English.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
    for (auto [locale, language] :
         {std::pair{"zh_TW.UTF-8", "zh_TW"}, {"de_DE@euro", "de_DE"}, {"C.UTF-8", "en"}, {"", "en"}}) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(Device::Language(), language);
    }
}

// SDL copies the event into its queue, so passing the address of a parameter is enough.
void Send(SDL_Event event) {
    SDL_PushEvent(&event);
}

void SendWindowEvent(SDL_WindowEventID what) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

TEST(Window, FeedsInputDrawsAndPausesOnlyWhenMinimised) {
    // SDL reads this when its video starts, so it has to be set before the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.Width = 800, .Height = 400, .FramesPerSecond = 0});
    int drawn = 0;
    Rendering::OnOverlay().Add([&] { ++drawn; });
    window.RunFrame();
    EXPECT_EQ(Screen::Size(), Vec2(800, 400));

    // SDL counts y from the top and the engine from the bottom, so 100 in a height of 400 becomes
    // 300. The W key sends a Cyrillic symbol, which shows that letter keys go by their place on
    // the keyboard and not by the layout.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 100}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_LSHIFT, .sym = SDLK_LSHIFT}}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = U'ц'}}});
    window.RunFrame();
    EXPECT_EQ(Input::PointerPosition(), Vec2(200, 300));
    EXPECT_TRUE(Input::IsPointerHeld() && Input::IsKeyHeld(Key::LeftShift) && Input::IsKeyHeld(Key::W));

    // Losing focus lets go of the pointer and keys without reporting a release, so nothing acts as
    // though the player had let go. The loop runs on unpaused.
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window.RunFrame();
    EXPECT_FALSE(Loop::HasFocus() || Loop::IsPaused());
    EXPECT_FALSE(Input::IsPointerHeld() || Input::IsKeyHeld(Key::W) || Input::WasKeyReleased(Key::W));

    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window.RunFrame();
    EXPECT_TRUE(Loop::IsPaused());
    // The three frames before were drawn and the minimised one was not.
    EXPECT_EQ(drawn, 3);

    // Both events wait in the queue, so Run handles them in one frame, draws it and returns.
    SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Send({.type = SDL_QUIT});
    window.Run();
    EXPECT_EQ(drawn, 4);
}

TEST(Window, OpensNoLargerThanTheScreenAndInTheShapeItAsksFor) {
    // A window is scaled down but never up, and keeps 16:9 with sides rounded to the nearest
    // pixel. A room 700 wide gives 700 * 720 / 1280 = 393.75, so 394, and one 668 high gives
    // 1187.6, so 1188.
    for (const auto& [room, opened] : {std::pair{WindowSize{1920, 1080}, WindowSize{1280, 720}},
                                       {{1280, 720}, {1280, 720}},
                                       {{700, 1200}, {700, 394}},
                                       {{1080, 1920}, {1080, 608}},
                                       {{1366, 668}, {1188, 668}}})
        EXPECT_EQ(FitWindow({1280, 720}, room), opened) << "on " << room.Width << 'x' << room.Height;
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    // The driver chosen by an earlier test would still be set in this process, and any of the
    // others could lead SDL to a real display.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THAT([] { Window window({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("needs a display")));
}

}  // namespace
}  // namespace vx
