/*
 * Shows finished frames in an SDL window and turns its mouse, keyboard and resize events into the
 * engine's own input and screen calls. Open creates the window and renderer, PumpEvents empties
 * the event queue, Present copies a frame to the window, and Close releases everything. The left
 * mouse button acts as finger 0. The Push methods feed SDL's own queue, so simulated input takes
 * the same path as real input at the next PumpEvents.
 */
#include "platform/render/GameWindow.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <string_view>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/TouchScreenKeyboard.h"

namespace platform {

namespace {

// The members hold untyped pointers, so SDL's types are put back here at the point of use.
SDL_Window* GameWindowSdl(void* p) {
    return static_cast<SDL_Window*>(p);
}
SDL_Renderer* GameWindowRenderer(void* p) {
    return static_cast<SDL_Renderer*>(p);
}

// A window point (top-down) as a screen point (bottom-up), scaled when the sizes differ.
Vector2 GameWindowToScreen(SDL_Window* window, int x, int y) {
    int w = 1, h = 1;
    // Mouse events count in window units, so the window's current size is the base for scaling.
    // The half added to each coordinate aims at the middle of a pixel: in an 80-high window and
    // screen, row 0 becomes y 79.5 and row 79 becomes y 0.5.
    SDL_GetWindowSize(window, &w, &h);
    float sx = w > 0 ? static_cast<float>(Screen::width()) / w : 1.0f;
    float sy = h > 0 ? static_cast<float>(Screen::height()) / h : 1.0f;
    return {(x + 0.5f) * sx, (h - y - 0.5f) * sy};
}

// The keys a tester's keyboard drives (arrows, the back-quote); None for every other key.
KeyCode GameWindowPlainKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        default:
            return KeyCode::None;
    }
}

}  // namespace

GameWindow::~GameWindow() {
    Close();
}

bool GameWindow::Open(const std::string& title) {
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display to open a window on: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; only a run that asked for one
    // (SDL_VIDEODRIVER, as tests do) takes them.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") &&
        !(asked && *asked)) {
        error_ = "no display to open a window on";
        // Each failure after the subsystem started gives it back, since Close does nothing while
        // window_ is null.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Falls back to 640 by 360, each side on its own, when the screen has no size yet.
    int w = Screen::width() > 0 ? Screen::width() : 640, h = Screen::height() > 0 ? Screen::height() : 360;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!window) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // A second try with the software renderer, for machines where the default choice fails.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // The members are set only once a window exists, so a failed Open leaves the object closed and
    // it can be called again.
    window_ = window;
    renderer_ = renderer;
    SDL_StartTextInput();
    return true;
}

// Can be called repeatedly, as happens when Finish closes the window and the destructor follows.
// The order matters: destroying a renderer also frees its textures, so the texture goes before it,
// and the window that the renderer draws to goes last.
void GameWindow::Close() {
    if (!window_) return;
    if (texture_) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture_));
    if (renderer_) SDL_DestroyRenderer(GameWindowRenderer(renderer_));
    SDL_DestroyWindow(GameWindowSdl(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    texture_ = renderer_ = window_ = nullptr;
}

bool GameWindow::PumpEvents() {
    if (!window_) return false;
    SDL_Window* window = GameWindowSdl(window_);
    SDL_Event e;
    // Handles everything queued since the last call, so a press and a release between two frames
    // both arrive, in order.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // touching_ pairs each TouchDown with one TouchUp: a second press while held is
                // ignored, and so is a release without a press.
                if (e.button.button == SDL_BUTTON_LEFT && !touching_) {
                    touching_ = true;
                    Input::TouchDown(0, GameWindowToScreen(window, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Movement with the button up is dropped, because a finger that is not down has no
                // position to report.
                if (touching_) Input::TouchMove(0, GameWindowToScreen(window, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && touching_) {
                    touching_ = false;
                    Input::TouchUp(0, GameWindowToScreen(window, e.button.x, e.button.y));
                }
                break;
            case SDL_TEXTINPUT:
                // Typed text counts only while the on-screen keyboard is showing; otherwise it is
                // discarded.
                if (auto keyboard = TouchScreenKeyboard::current(); keyboard && TouchScreenKeyboard::visible())
                    keyboard->Type(e.text.text);
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is ignored, so holding backspace deletes once and a held arrow
                // counts as one press.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE) {
                    Input::PressKey(KeyCode::Escape);
                } else if (auto key = GameWindowPlainKey(e.key.keysym.sym); key != KeyCode::None) {
                    Input::PressKey(key);
                } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                    if (auto keyboard = TouchScreenKeyboard::current(); keyboard && TouchScreenKeyboard::visible())
                        keyboard->Backspace();
                } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                    if (auto keyboard = TouchScreenKeyboard::current(); keyboard && TouchScreenKeyboard::visible())
                        keyboard->Done();
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE) Input::ReleaseKey(KeyCode::Escape);
                if (auto key = GameWindowPlainKey(e.key.keysym.sym); key != KeyCode::None) Input::ReleaseKey(key);
                break;
            case SDL_WINDOWEVENT:
                // Resizing the window acts as a device change that keeps the dpi. An 800 by 600
                // window turns to landscape, 600 by 800 to portrait, and a square one counts as
                // portrait. Sizes of zero are skipped.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 && e.window.data2 > 0) {
                    int w = e.window.data1, h = e.window.data2;
                    Screen::SetDevice(w, h, Screen::dpi());
                    Screen::TurnDevice(w > h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
                }
                break;
            default:
                break;
        }
    }
    // closed_ is not reset here, so after a quit event every later call returns false too.
    return !closed_;
}

void GameWindow::Present(const Picture& frame) {
    if (!renderer_ || frame.width() <= 0 || frame.height() <= 0) return;
    SDL_Renderer* renderer = GameWindowRenderer(renderer_);
    // The texture is kept between frames and rebuilt only when the frame's size changes, for
    // instance after a resize.
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture_));
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
        // The null texture makes the next Present try again.
        if (!texture_) return;
    }
    // The frame buffer keeps its bottom row first; the window's rows go top down.
    const int w = frame.width(), h = frame.height();
    std::vector<Color32> rows(static_cast<size_t>(w) * h);
    // Copies rows in reverse: with a height of 80, window row 0 takes frame row 79 and row 79
    // takes frame row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(frame.pixels().begin() + static_cast<ptrdiff_t>(h - 1 - y) * w, w,
                    rows.begin() + static_cast<ptrdiff_t>(y) * w);
    auto* texture = static_cast<SDL_Texture*>(texture_);
    // The pitch is in bytes: four per RGBA pixel, with no padding between rows.
    SDL_UpdateTexture(texture, nullptr, rows.data(), w * 4);
    SDL_RenderClear(renderer);
    // Null rectangles stretch the whole frame over the whole window, so a frame of another size
    // still fills it.
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

}  // namespace platform

namespace platform {

// Takes window coordinates, counted from the top, as a real click would. Nothing reaches Input
// until PumpEvents runs, and without an open window the call does nothing.
void GameWindow::PushMouseButton(bool down, int x, int y) {
    if (!window_) return;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(GameWindowSdl(window_));
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Needs no open window; an open one sees the quit at its next PumpEvents, which then returns
// false.
void GameWindow::PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace platform
