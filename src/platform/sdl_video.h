#pragma once
// The picture side of the platform: a window (or, headless, an off-screen surface),
// its renderer, presenting frames, screenshots, and turning SDL events into the
// engine's touches and keys.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/recording_draw.h"
#include "platform/desktop_settings.h"
#include "platform/font_set.h"
#include "platform/sdl_draw.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _SDL_GameController;
union SDL_Event;

namespace zv {

struct VideoOptions {
  // Real displays stay within this; a larger surface costs seconds a frame headless.
  static constexpr int kMaxSide = 4096;
  bool headless = false;
  // Size in pixels; 0 picks the default: 720x1280 headless, else a portrait window
  // about 85% of the desktop's usable height.
  int display_w = 0, display_h = 0;
  // Where the window was last time; used when no size is asked for and the place
  // still lies on a display.
  WindowPlace place;
};

// What happened during one poll(); poll() clears it first.
struct VideoEvents {
  bool quit = false;
  bool resized = false;
  int port_w = 0, port_h = 0;  // the new size when resized
  bool went_to_background = false;
  bool returned_from_background = false;
};

// Where a mouse position falls in the room. Mouse positions come in window coordinates,
// which on a high-DPI display are fewer than the drawable's pixels; the view spans the
// whole window (bands included) in either.
struct RoomPoint {
  double x, y;
};
RoomPoint window_to_room(const ViewRect& view, int window_w, int window_h, double x, double y);

class SdlVideo {
 public:
  static constexpr int kHeadlessW = 720, kHeadlessH = 1280;

  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // On failure returns false with a one-line reason in *error (when given).
  bool open(const VideoOptions& o, std::string* error);
  bool is_open() const { return renderer_ != nullptr; }
  bool headless() const { return surface_ != nullptr; }

  // The drawing surface in pixels.
  int port_w() const { return port_w_; }
  int port_h() const { return port_h_; }

  // Until open() succeeds, drawing goes nowhere.
  Draw& draw() { return draw_ ? static_cast<Draw&>(*draw_) : closed_draw_; }
  SdlDraw* sdl_draw() { return draw_.get(); }
  FontSet& fonts() { return fonts_; }

  void present();
  // The frame last drawn, whether or not it has been presented yet.
  Image read_pixels();
  bool save_png(const std::string& path);
  void set_icon(const Image& icon);  // windows only; SDL copies the pixels

  // F11 toggles desktop fullscreen here and is still reported as a key.
  void poll(InputTracker& in, const ViewRect& view, VideoEvents& ev);
  // One event, as poll() handles it; public so it can be driven without a display.
  void handle(const SDL_Event& e, InputTracker& in, const ViewRect& view, VideoEvents& ev);
  void toggle_fullscreen();
  // The window's place and size when not fullscreen, and whether it is fullscreen now.
  WindowPlace window_place() const;
  void show_cursor(bool shown);

 private:
  bool open_headless(int w, int h, std::string* error);
  bool open_window(const VideoOptions& o, std::string* error);
  bool make_target();
  void touch(InputTracker& in, TouchAction a, int slot, double x, double y);
  void release_touches(InputTracker& in);
  void enter_background(InputTracker& in, VideoEvents& ev);
  void leave_background(VideoEvents& ev);
  void lose_focus(InputTracker& in);
  void regain_focus(VideoEvents& ev);
  void open_controller(int device_index);
  void close_controller(int instance_id, InputTracker& in);
  void note_windowed_place();
  void close();

  FontSet fonts_;
  std::unique_ptr<SdlDraw> draw_;
  NullDraw closed_draw_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless frame
  // A windowed frame is drawn here and copied to the window on present, so it can
  // still be read back after the window's buffers have been swapped.
  SDL_Texture* target_ = nullptr;
  bool video_init_ = false;
  bool controllers_init_ = false;
  WindowPlace windowed_;
  int cursor_shown_ = -1;
  int port_w_ = 0, port_h_ = 0;
  bool in_background_ = false;
  bool seen_ = false;  // exposed or focused once since the window opened
  bool focus_lost_ = false;
  bool mouse_down_ = false;
  std::vector<_SDL_GameController*> controllers_;
  double stick_x_ = 0, stick_y_ = 0;
  std::array<int64_t, kMaxTouches> finger_{};  // SDL finger id per touch slot
  std::array<bool, kMaxTouches> finger_used_{};
  std::array<double, kMaxTouches> touch_x_{}, touch_y_{};  // last room position per slot
};

}  // namespace zv
