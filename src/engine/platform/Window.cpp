/*
 * Opens an SDL window with an OpenGL ES context and runs the loop's frames in it. Construction
 * goes from SDL's video through window and context to size and pace, and hooks drawing and
 * presenting into the loop last, once nothing more is checked for failure. Each frame takes in the
 * system's events, steps the loop, which draws and swaps through those hooks, and sleeps out the
 * remaining time. While the loop is paused a frame only waits for events and lets requests finish.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>

#include "base/Http.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputDevices.h"
#include "engine/render/Gpu.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Loop.h"

namespace vx {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int leastWidth = 640, leastHeight = 360;
constexpr int minimisedWaitMs = 100;

// Call it straight after the failing SDL call, before another one replaces the error text.
[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

/// SDL's video subsystem, for as long as this lives.
struct Video {
    Video() {
        // Touch and mouse each stay themselves; otherwise SDL would report a finger a second time
        // as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front counts in the game as well.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // With no display SDL falls back on a driver that shows nothing, which only serves when it was asked for.
        std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
        bool isBlind =
            (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
        if (started && !isBlind) return;
        // The destructor does not run when a constructor throws, so the subsystem is closed by
        // hand.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("The game needs a display, and none could be opened.");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The free part of the screen, without the window's frame; none when the driver draws to no screen, whose made-up
/// size would only shrink a window that nobody sees.
std::optional<WindowSize> RoomOnScreen(int display, SDL_Window* window = nullptr) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    SDL_Rect room{};
    if (driver == "offscreen" || driver == "dummy" || SDL_GetDisplayUsableBounds(display, &room) != 0) return {};
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        // A usable height of 1040 with a title bar of 30 leaves 1010.
        room.w -= left + right;
        room.h -= top + bottom;
    }
    return WindowSize{room.w, room.h};
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window, so they must be set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A centred window opens on the first screen.
    WindowSize size{options.Width, options.Height};
    if (const auto room = RoomOnScreen(0)) size = FitWindow(size, *room);
    return SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                            size.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// Once the window is open, its frame is known, and it may have to shrink a little more to show whole.
void FitFrame(SDL_Window* window, WindowSize wanted) {
    const int display = SDL_GetWindowDisplayIndex(window);
    const auto room = RoomOnScreen(display, window);
    WindowSize size;
    SDL_GetWindowSize(window, &size.Width, &size.Height);
    // Fitted again from the wanted size, not from the size of the first fit, so the result is
    // rounded only once. With no known room the window stays as it is.
    const WindowSize fitted = room ? FitWindow(wanted, *room) : size;
    // SDL holds a window to its minimum, so on a small screen the minimum must give way. 1280 by
    // 720 in a room of 600 by 400 is fitted to 600 by 338, which then is the minimum too.
    SDL_SetWindowMinimumSize(window, std::min(leastWidth, fitted.Width), std::min(leastHeight, fitted.Height));
    if (fitted == size) return;
    SDL_SetWindowSize(window, fitted.Width, fitted.Height);
    // A resize keeps the corner in place, so the window is centred anew, on the display it opened
    // on.
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

bool IsFullScreenKey(const SDL_Event& event) {
    // Without the check for repeats, holding the key would flip the window back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0);
}

}  // namespace

WindowSize FitWindow(WindowSize wanted, WindowSize room) {
    if (wanted.Width <= room.Width && wanted.Height <= room.Height) return wanted;
    // The tighter side decides: for 1280 by 720 in 1024 by 700 the scale is the lesser of 0.8 and
    // 0.97, which gives 1024 by 576.
    const double scale =
        std::min(static_cast<double>(room.Width) / wanted.Width, static_cast<double>(room.Height) / wanted.Height);
    // Neither side falls below 1, however narrow the room.
    return {std::max(1, static_cast<int>(std::lround(wanted.Width * scale))),
            std::max(1, static_cast<int>(std::lround(wanted.Height * scale)))};
}

// The order of the members matters. They are destroyed from last to first, so the context goes
// before its window, and both go before SDL's video subsystem.
struct Window::State {
    Video Subsystem;
    InputDevices Devices;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, &SDL_GL_DeleteContext};
    Vec2 Size;
    // Zero means uncapped: the frame's end is then always the present moment, and the sleep
    // returns at once.
    SteadyClock::duration FrameLength{};
    SteadyClock::time_point FrameEnd;
    Action Present;

    void Measure() {
        int width = 0, height = 0;
        SDL_GetWindowSize(Handle.get(), &width, &height);
        // At least 1, because the mouse's place is divided by this size. It is in window units,
        // while the screen below is in pixels: 1280 by 720 may be 2560 by 1440 there.
        Size = {std::max(width, 1), std::max(height, 1)};
        SDL_GL_GetDrawableSize(Handle.get(), &width, &height);
        Screen::SetSize(width, height);
    }

    void SetPace(int framesPerSecond) {
        bool followsDisplay = SDL_GL_SetSwapInterval(framesPerSecond > 0 ? 1 : 0) == 0;
        if (framesPerSecond <= 0) return;
        FrameLength = SteadyClock::duration(std::chrono::seconds(1)) / framesPerSecond;
        // A display of the same rate sets the pace; a timer just as strict would drift against it and drop frames.
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Handle.get()), &mode);
        // At 60 frames the timer drops from 16.67 to 16.33 ms, so it ends just before the
        // display's refresh and the swap does the waiting. The margin of 1 lets a display of 59.94
        // Hz, reported as 59, count as 60.
        if (followsDisplay && std::abs(mode.refresh_rate - framesPerSecond) <= 1) FrameLength -= FrameLength / 50;
    }

    void HandleWindowEvent(Uint8 what) {
        switch (what) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: Measure(); break;
            case SDL_WINDOWEVENT_MINIMIZED: Loop::SetPaused(true); break;
            // A minimised window may come back maximised, so this ends the pause as well.
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: Loop::SetPaused(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Loop::SetPaused(false);
                Loop::SetFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Keys let go while another window has the focus are not reported here, and would
                // otherwise stay held.
                Input::PushReleaseAll();
                Loop::SetFocus(false);
                break;
            default: break;
        }
    }

    void TakeEvents() {
        // Input only records the wish for text; SDL is brought in line once a frame, and only when
        // the two differ.
        bool wantsText = Input::IsTextEntryOn(), getsText = SDL_IsTextInputActive();
        if (wantsText && !getsText) SDL_StartTextInput();
        if (getsText && !wantsText) SDL_StopTextInput();

        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) Loop::RequestQuit();
            if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
            if (IsFullScreenKey(event)) {
                // The bit for full screen is also part of SDL_WINDOW_FULLSCREEN_DESKTOP, so one
                // test covers both kinds.
                bool isFull = (SDL_GetWindowFlags(Handle.get()) & SDL_WINDOW_FULLSCREEN) != 0;
                SDL_SetWindowFullscreen(Handle.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            } else {
                Devices.Handle(event, Size);
            }
        }
    }
};

Window::Window(const WindowOptions& options) {
    if (Gpu::HasContext()) throw std::logic_error("the window must be made before anything is drawn");
    state = std::make_unique<State>();
    state->Handle.reset(OpenWindow(options));
    if (state->Handle) state->Context.reset(SDL_GL_CreateContext(state->Handle.get()));
    // With no window the context stays null as well, so this one check covers both failures.
    if (!state->Context) Fail("The game needs OpenGL ES 3, which this display does not offer");

    FitFrame(state->Handle.get(), {options.Width, options.Height});
    state->Measure();
    state->SetPace(options.FramesPerSecond);
    Device::SetKeepScreenAwake(Device::KeepsScreenAwake());
    Gpu::BeginWindowContext();
    // Kept in the state so that the destructor can remove the same action.
    state->Present = [handle = state->Handle.get()] { SDL_GL_SwapWindow(handle); };
    Loop::On(Loop::Phase::Draw).Add(&Rendering::DrawFrame);
    Loop::On(Loop::Phase::Present).Add(state->Present);
}

Window::~Window() {
    // The hooks go first. The state is freed only after this body, so the context still lives when
    // Gpu ends its use of it.
    Loop::On(Loop::Phase::Present).Remove(state->Present);
    Loop::On(Loop::Phase::Draw).Remove(&Rendering::DrawFrame);
    Gpu::EndWindowContext();
}

void Window::ShowLastMessage(const std::string& title, const std::string& message) {
    // A terminal has shown the message already, and with a driver named from outside nobody may be there to close it.
    if (isatty(STDERR_FILENO) || SDL_getenv("SDL_VIDEODRIVER")) return;
    // SDL allows this before it is started and without a window, so it also serves after the
    // constructor has thrown.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::Run() {
    while (!Loop::IsQuitRequested()) RunFrame();
}

void Window::RunFrame() {
    state->TakeEvents();
    // Asked only after the events are taken in, since the one that ends the pause arrives there.
    if (Loop::IsPaused()) {
        // Requests under way must finish now, or they would have timed out when the game comes back.
        Http::Settle(std::chrono::milliseconds(minimisedWaitMs));
        // With a null event SDL leaves what arrived in its queue for the next TakeEvents, and the
        // wait ends early, so a restored window reacts at once.
        SDL_WaitEventTimeout(nullptr, minimisedWaitMs);
        return;
    }
    Loop::Step();
    // Counted from the last frame's end, so small oversleeps do not add up. With 16.67 ms frames
    // and an end at 100, a step done at 110 sleeps until 116.67; one done at 150 goes on at once
    // and starts counting from there, with no rush to catch up.
    state->FrameEnd = std::max(state->FrameEnd + state->FrameLength, SteadyClock::now());
    std::this_thread::sleep_until(state->FrameEnd);
}

}  // namespace vx
