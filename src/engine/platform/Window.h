/// The game's window: it owns the GL context, feeds `Input`, and draws and shows every frame of the loop.
#pragma once

#include <memory>
#include <string>

namespace vx {

struct WindowOptions {
    std::string Title;
    int Width = 1280;
    int Height = 720;
    /// 0 leaves the frames uncapped and not in step with the display.
    int FramesPerSecond = 60;
};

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
