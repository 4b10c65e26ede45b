/// The game's window: it owns the GL context, feeds `Input`, and draws and shows every frame of the loop.
#pragma once

#include <memory>
#include <string>

namespace vx {

/// In the screen's units, which on a screen of high density hold more than one pixel.
struct WindowSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const WindowSize&) const = default;
};

struct WindowOptions {
    std::string Title;
    /// On a screen with less room, the window opens at the largest size of the same shape that fits.
    int Width = 1280;
    int Height = 720;
    /// 0 leaves the frames uncapped and not in step with the display.
    int FramesPerSecond = 60;
};

/// The wanted size where it fits in `room`, else the largest of the same shape that does.
WindowSize FitWindow(WindowSize wanted, WindowSize room);

/// One to a process, made before anything is drawn. F11 and Alt+Return switch to the full screen and back.
class Window {
public:
    /// Throws a `std::runtime_error`, whose text is one sentence for the player, with no usable display or GL.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Runs frames until a quit is requested. `Loop::Shutdown` is left to the caller, while the window still lives.
    void Run();
    /// Takes in the system's events, steps the loop and waits out the frame. While minimised it idles.
    void RunFrame();

    /// For a game that was started from the desktop and cannot go on: shows a message box, if there is a display to
    /// show it on, and returns when that is closed.
    static void ShowLastMessage(const std::string& title, const std::string& message);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace vx
