// Window back end (SDL2): shows display memory through the DAC, turns host
// keys and pointer into the game's scan codes and driver coordinates, and
// keeps real time, sleeping in every wait.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl_keymap.h"
#include "platform/window_layout.h"

namespace plat {

namespace {

// Longest wait: a frame, so that a changed screen is shown in time.
constexpr int64_t kMaxWaitNs = kNsPerSecond / kRetraceHz;

int mouse_bit(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return 1;
    if (button == SDL_BUTTON_RIGHT) return 2;
    return 0;   // the game knows two buttons
}

class SdlBackend final : public Backend {
public:
    bool open(const Options& options) override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "korvanta: cannot open a window: %s\n", SDL_GetError());
            return false;
        }
        // Without a display SDL falls back to a driver that shows nothing;
        // only a driver asked for by name may do that.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
            (asked == nullptr || std::strcmp(asked, driver) != 0)) {
            std::fprintf(stderr, "korvanta: cannot open a window: no display (run with --headless)\n");
            SDL_Quit();
            return false;
        }
        int scale = options.scale;
        if (scale <= 0) {
            SDL_Rect desk{0, 0, kScreenWidth, kScreenHeight};
            if (SDL_GetDisplayUsableBounds(0, &desk) != 0) desk = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
            scale = default_scale(desk.w, desk.h);
        }
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow("Korvanta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kScreenWidth * scale, kScreenHeight * scale, flags);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) {
            screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                        kScreenWidth, kScreenHeight);
            film_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                      kMovieWidth, kMovieHeight);
        }
        if (!screen_ || !film_) {
            std::fprintf(stderr, "korvanta: cannot open a window: %s\n", SDL_GetError());
            close();
            return false;
        }
        SDL_ShowCursor(SDL_DISABLE);   // the game draws its own pointer
        SDL_StopTextInput();
        rgb_.resize(static_cast<size_t>(kScreenBytes) * 3);
        origin_ = std::chrono::steady_clock::now();
        return true;
    }

    void close() override {
        if (film_) SDL_DestroyTexture(film_);
        if (screen_) SDL_DestroyTexture(screen_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        film_ = screen_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        SDL_Quit();
    }

    bool real_time() const override { return true; }

    int64_t now_ns() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - origin_)
            .count();
    }

    // Sleeps until ns, a frame at most, and wakes early for host events
    // (input, the window, the sound thread's news). The event wait counts
    // whole milliseconds: it rounds up, so a timer tick comes at most a
    // millisecond late instead of costing a second wake-up.
    void advance_to(int64_t ns) override {
        int64_t wait = std::min(ns - now_ns(), kMaxWaitNs);
        if (wait <= 0) return;
        if (window_shown_) SDL_WaitEventTimeout(nullptr, static_cast<int>((wait + 999'999) / 1'000'000));
        else std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
    }

    void poll_host() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                request_quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) request_quit();
                else redraw_ = true;   // exposed, resized, shown: draw again
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                int code = key_event_code(e.key.keysym.scancode, e.type == SDL_KEYDOWN, e.key.repeat != 0);
                if (code < 0) break;
                send_motion();
                deliver_key(static_cast<uint8_t>(code));
                break;
            }
            case SDL_MOUSEMOTION:
                motion_ = true;
                motion_x_ = e.motion.x;
                motion_y_ = e.motion.y;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int bit = mouse_bit(e.button.button);
                if (!bit) break;
                motion_ = false;
                int px, py;
                window_to_game(view(), e.button.x, e.button.y, px, py);
                buttons_ = e.type == SDL_MOUSEBUTTONDOWN ? buttons_ | bit : buttons_ & ~bit;
                last_px_ = px;
                last_py_ = py;
                deliver_mouse_pixels(px, py, buttons_);
                break;
            }
            default:
                break;
            }
        }
        send_motion();
    }

    void present() override {
        if (!window_ || mode() == Mode::Text) return;
        if (!frame_changed() && !redraw_) return;
        draw();
        SDL_RenderPresent(renderer_);
        redraw_ = false;
    }

    void warp_pointer(int px, int py) override {
        // Only while the pointer is over our window: never pull it away
        // from another program.
        if (!window_ || SDL_GetMouseFocus() != window_ || (px == last_px_ && py == last_py_)) return;
        int wx, wy;
        game_to_window(view(), px, py, wx, wy);
        SDL_WarpMouseInWindow(window_, wx, wy);
        last_px_ = px;
        last_py_ = py;
    }

    void mode_changed() override {
        if (!window_) return;
        window_shown_ = mode() != Mode::Text;
        if (!window_shown_) {
            SDL_HideWindow(window_);
        } else {
            SDL_ShowWindow(window_);
            SDL_RaiseWindow(window_);
        }
        redraw_ = true;
    }

    bool read_window_rgb(int& w, int& h, unsigned char* rgb, int cap) override {
        if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
        if (static_cast<int64_t>(w) * h * 3 > cap) return false;
        frame_changed();
        draw();
        bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb, w * 3) == 0;
        SDL_RenderPresent(renderer_);
        redraw_ = false;
        return ok;
    }

private:
    ViewRect view() {
        int w = kScreenWidth, h = kScreenHeight;
        if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
        return fit_view(w, h);
    }

    // Pointer moves since the last look arrive as one move.
    void send_motion() {
        if (!motion_) return;
        motion_ = false;
        int px, py;
        window_to_game(view(), motion_x_, motion_y_, px, py);
        if (px == last_px_ && py == last_py_) return;
        last_px_ = px;
        last_py_ = py;
        deliver_mouse_pixels(px, py, buttons_);
    }

    // Compares what the screen shows with the last frame drawn; an idle
    // screen then costs a compare, not a conversion and a copy.
    bool frame_changed() {
        Mode m = mode();
        bool on = display_enabled();
        int page = movie_shown_page();
        const uint8_t* src = m == Mode::Movie320 ? movie_page(page) : display_memory();
        size_t bytes = m == Mode::Movie320 ? kMoviePageBytes : kScreenBytes;
        bool same = m == shown_mode_ && on == shown_on_ && page == shown_page_ && shown_.size() == bytes &&
                    std::memcmp(shown_dac_, dac(), sizeof shown_dac_) == 0 &&
                    std::memcmp(shown_.data(), src, bytes) == 0;
        if (same) return false;
        shown_mode_ = m;
        shown_on_ = on;
        shown_page_ = page;
        std::memcpy(shown_dac_, dac(), sizeof shown_dac_);
        shown_.assign(src, src + bytes);
        return true;
    }

    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (mode() == Mode::Text) return;
        int w = 0, h = 0;
        render_rgb(w, h, rgb_.data());
        SDL_Texture* tex = w == kMovieWidth ? film_ : screen_;
        SDL_UpdateTexture(tex, nullptr, rgb_.data(), w * 3);
        ViewRect v = view();
        SDL_Rect dst{v.x, v.y, v.w, v.h};
        SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* screen_ = nullptr;
    SDL_Texture* film_ = nullptr;
    std::vector<uint8_t> rgb_;
    std::chrono::steady_clock::time_point origin_;
    bool redraw_ = true;
    bool window_shown_ = false;
    // The frame last drawn.
    Mode shown_mode_ = Mode::Text;
    bool shown_on_ = true;
    int shown_page_ = 0;
    uint8_t shown_dac_[768] = {};
    std::vector<uint8_t> shown_;
    // Pointer.
    int buttons_ = 0;
    bool motion_ = false;
    int motion_x_ = 0, motion_y_ = 0;
    int last_px_ = -1, last_py_ = -1;
};

} // namespace

Backend* create_window_backend() { return new SdlBackend; }

} // namespace plat
