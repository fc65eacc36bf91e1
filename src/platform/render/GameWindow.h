// GameWindow: a desktop window (SDL2) that shows the drawn frames and feeds a person's mouse and keyboard
// to the platform's input:
//   - the left mouse button is touch 0 (down, moved while held, up), so taps, drags and scrolls work;
//   - typed text goes to the open on-screen keyboard (the focused input field), Backspace deletes and
//     Enter confirms;
//   - Escape is the back key;
//   - a resized window resizes the screen (and turns it to portrait or landscape by its shape).
//
//   GameWindow window;
//   if (!window.Open("glixslots")) { report(window.error()); }
//   while (window.PumpEvents()) { engine.StepFrame(); CanvasRenderer::DrawFrame(frame); window.Present(frame); }
#pragma once

#include <string>

#include "platform/services/Picture.h"

namespace platform {

class GameWindow {
  public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens a window of the screen's size; false, with the reason in error(), without a display.
    bool Open(const std::string& title);
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }
    // Takes the pending events into the platform's input; false once the window was closed.
    bool PumpEvents();
    // Shows a frame (rows from the bottom up, as the frame buffer keeps them).
    void Present(const Picture& frame);
    void Close();

    // Queue events as if the person had made them, in window pixels from the top left (for scripted
    // runs and tests under SDL's dummy video driver).
    void PushMouseButton(bool down, int x, int y);
    void PushQuit();

  private:
    void* window_ = nullptr;    // SDL_Window
    void* renderer_ = nullptr;  // SDL_Renderer
    void* texture_ = nullptr;   // SDL_Texture
    int textureWidth_ = 0, textureHeight_ = 0;
    bool touching_ = false;
    bool closed_ = false;
    std::string error_;
};

}  // namespace platform
