// Window back end (SDL2): shows display memory through the DAC, turns host
// keys and pointer into the game's scan codes and driver coordinates, and
// keeps real time, sleeping in every wait. The picture goes to the
// window's own surface, and only the rows that changed since the last frame
// are converted, scaled and sent to the display: an idle screen whose
// animations change a few rows costs those rows, not the whole window.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl_keymap.h"
#include "platform/sdl_library.h"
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
        if (!load_sdl()) {
            std::fprintf(stderr, "korvanta: cannot open a window: %s\n", sdl_load_error());
            return false;
        }
        // The window's surface straight to the display (shared memory on X),
        // not through a GL texture that redraws the whole window each frame.
        sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (sdl().Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "korvanta: cannot open a window: %s\n", sdl().GetError());
            return false;
        }
        // Without a display SDL falls back to a driver that shows nothing;
        // only a driver asked for by name may do that.
        const char* driver = sdl().GetCurrentVideoDriver();
        const char* asked = sdl().getenv("SDL_VIDEODRIVER");
        if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
            (asked == nullptr || std::strcmp(asked, driver) != 0)) {
            std::fprintf(stderr, "korvanta: cannot open a window: no display (run with --headless)\n");
            sdl().Quit();
            return false;
        }
        int scale = options.scale;
        if (scale <= 0) {
            SDL_Rect desk{0, 0, kScreenWidth, kScreenHeight};
            if (sdl().GetDisplayUsableBounds(0, &desk) != 0) desk = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
            scale = default_scale(desk.w, desk.h);
        }
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = sdl().CreateWindow("Korvanta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     kScreenWidth * scale, kScreenHeight * scale, flags);
        if (!window_) {
            std::fprintf(stderr, "korvanta: cannot open a window: %s\n", sdl().GetError());
            close();
            return false;
        }
        sdl().ShowCursor(SDL_DISABLE);   // the game draws its own pointer
        sdl().StopTextInput();
        origin_ = std::chrono::steady_clock::now();
        // Shown at once: the start prints its lines on the text screen.
        sdl().ShowWindow(window_);
        sdl().RaiseWindow(window_);
        return true;
    }

    void close() override {
        if (!load_sdl()) return;   // nothing was opened
        if (canvas_) sdl().FreeSurface(canvas_);
        if (window_) sdl().DestroyWindow(window_);
        canvas_ = nullptr;
        window_ = nullptr;
        sdl().Quit();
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
        sdl().WaitEventTimeout(nullptr, static_cast<int>((wait + 999'999) / 1'000'000));
    }

    void poll_host() override {
        SDL_Event e;
        while (sdl().PollEvent(&e)) {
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
        if (!window_) return;
        int y0 = 0, y1 = 0;
        if (!frame_changed(y0, y1) && !redraw_) return;
        SDL_Rect band;
        if (!draw(redraw_, y0, y1, band)) return;
        if (band.w > 0 && band.h > 0) sdl().UpdateWindowSurfaceRects(window_, &band, 1);
        redraw_ = false;
    }

    void warp_pointer(int px, int py) override {
        // Only while the pointer is over our window: never pull it away
        // from another program.
        if (!window_ || sdl().GetMouseFocus() != window_ || (px == last_px_ && py == last_py_)) return;
        int wx, wy;
        game_to_window(view(), px, py, wx, wy);
        sdl().WarpMouseInWindow(window_, wx, wy);
        last_px_ = px;
        last_py_ = py;
    }

    void mode_changed() override { redraw_ = true; }

    // What the window shows: pending changes are drawn the way a frame
    // draws them (only the changed rows), then the window's picture is read.
    bool read_window_rgb(int& w, int& h, unsigned char* rgb, int cap) override {
        if (!window_) return false;
        int y0 = 0, y1 = 0;
        bool changed = frame_changed(y0, y1);
        if (changed || redraw_ || !canvas_) {
            SDL_Rect band;
            if (!draw(redraw_ || !canvas_, y0, y1, band)) return false;
            if (band.w > 0 && band.h > 0) sdl().UpdateWindowSurfaceRects(window_, &band, 1);
            redraw_ = false;
        }
        w = canvas_->w;
        h = canvas_->h;
        if (static_cast<int64_t>(w) * h * 3 > cap) return false;
        return sdl().ConvertPixels(w, h, canvas_->format->format, canvas_->pixels, canvas_->pitch,
                                   SDL_PIXELFORMAT_RGB24, rgb, w * 3) == 0;
    }

private:
    ViewRect view() {
        int w = kScreenWidth, h = kScreenHeight;
        if (window_) sdl().GetWindowSize(window_, &w, &h);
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
    // screen then costs a compare, not a conversion and a copy. When only
    // the picture changed, rows y0..y1-1 hold every change; otherwise the
    // whole picture counts as changed.
    bool frame_changed(int& y0, int& y1) {
        const ShownPicture p = shown_picture();
        const int w = p.width, h = p.height;
        const size_t bytes = static_cast<size_t>(w) * h;
        const bool same_frame = w == shown_w_ && h == shown_h_ && shown_.size() == bytes &&
                                std::memcmp(shown_palette_, p.palette, sizeof shown_palette_) == 0;
        y0 = 0;
        y1 = h;
        if (same_frame) {
            const uint8_t* old = shown_.data();
            const uint8_t* src = p.pixels;
            while (y0 < h && std::memcmp(old + static_cast<size_t>(y0) * w, src + static_cast<size_t>(y0) * w, w) == 0)
                ++y0;
            if (y0 == h) return false;
            while (y1 > y0 &&
                   std::memcmp(old + static_cast<size_t>(y1 - 1) * w, src + static_cast<size_t>(y1 - 1) * w, w) == 0)
                --y1;
            std::memcpy(shown_.data() + static_cast<size_t>(y0) * w, src + static_cast<size_t>(y0) * w,
                        static_cast<size_t>(y1 - y0) * w);
            return true;
        }
        shown_w_ = w;
        shown_h_ = h;
        std::memcpy(shown_palette_, p.palette, sizeof shown_palette_);
        shown_.assign(p.pixels, p.pixels + bytes);
        redraw_ = true;
        return true;
    }

    // Draws source rows y0..y1-1 of the last frame taken (all of the window
    // when whole) into the canvas and copies them to the window's surface.
    // band: the window's part that was drawn. False when the window has no
    // surface.
    bool draw(bool whole, int y0, int y1, SDL_Rect& band) {
        SDL_Surface* out = sdl().GetWindowSurface(window_);
        if (!out || shown_h_ <= 0) return false;
        if (!canvas_ || canvas_->w != out->w || canvas_->h != out->h) {
            if (canvas_) sdl().FreeSurface(canvas_);
            canvas_ = sdl().CreateRGBSurfaceWithFormat(0, out->w, out->h, 32, SDL_PIXELFORMAT_XRGB8888);
            if (!canvas_) return false;
            whole = true;
        }
        // The palette as canvas pixels.
        uint32_t colour[256];
        for (int i = 0; i < 256; ++i) {
            const uint8_t* c = &shown_palette_[i * 3];
            colour[i] = (uint32_t{expand_dac(c[0])} << 16) | (uint32_t{expand_dac(c[1])} << 8) | expand_dac(c[2]);
        }
        const int sw = shown_w_, sh = shown_h_;
        ViewRect v = view();
        band = SDL_Rect{0, 0, out->w, out->h};
        if (whole) {
            sdl().FillRect(canvas_, nullptr, 0);
            y0 = 0;
            y1 = sh;
        }
        int top = v.y + y0 * v.h / sh, bottom = v.y + (y1 * v.h + sh - 1) / sh;
        top = std::max(top, 0);
        bottom = std::min(bottom, out->h);
        // Nearest source pixel for each window column of the view.
        column_.resize(static_cast<size_t>(std::max(v.w, 0)));
        for (int x = 0; x < v.w; ++x) column_[static_cast<size_t>(x)] = x * sw / v.w;
        int left = std::max(v.x, 0), right = std::min(v.x + v.w, out->w);
        for (int y = std::max(top, v.y); y < bottom && y < v.y + v.h; ++y) {
            const uint8_t* row = shown_.data() + static_cast<size_t>((y - v.y) * sh / v.h) * sw;
            auto* px = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas_->pixels) +
                                                   static_cast<size_t>(y) * canvas_->pitch);
            for (int x = left; x < right; ++x) px[x] = colour[row[column_[static_cast<size_t>(x - v.x)]]];
        }
        if (!whole) band = SDL_Rect{v.x, top, v.w, bottom - top};
        if (band.w > 0 && band.h > 0) {
            SDL_Rect to = band;
            sdl().UpperBlit(canvas_, &band, out, &to);
        }
        return true;
    }

    SDL_Window* window_ = nullptr;
    SDL_Surface* canvas_ = nullptr;            // the window's picture, 32-bit
    std::vector<int> column_;                  // source column of each view column
    std::chrono::steady_clock::time_point origin_;
    bool redraw_ = true;
    // The frame last drawn.
    int shown_w_ = 0, shown_h_ = 0;
    uint8_t shown_palette_[768] = {};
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
