#include "platform/sdl_video.h"

#include <SDL.h>

#include <cmath>
#include <string>
#ifdef __linux__
#include <unistd.h>
#endif

#include "platform/png_file.h"

namespace zv {

namespace {

// WASD by position, so they sit under the left hand on any keyboard layout.
bool key_of(const SDL_Keysym& k, Key& out) {
  switch (k.scancode) {
    case SDL_SCANCODE_W: out = Key::up; return true;
    case SDL_SCANCODE_A: out = Key::left; return true;
    case SDL_SCANCODE_S: out = Key::down; return true;
    case SDL_SCANCODE_D: out = Key::right; return true;
    default: break;
  }
  switch (k.sym) {
    case SDLK_SPACE: out = Key::space; return true;
    case SDLK_KP_PLUS: out = Key::keypad_plus; return true;
    case SDLK_ESCAPE: out = Key::escape; return true;
    case SDLK_F11: out = Key::f11; return true;
    case SDLK_LEFT: out = Key::left; return true;
    case SDLK_RIGHT: out = Key::right; return true;
    case SDLK_UP: out = Key::up; return true;
    case SDLK_DOWN: out = Key::down; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = Key::enter; return true;
    case SDLK_p: out = Key::pause; return true;
    case SDLK_b: out = Key::bomb; return true;
    default: return false;
  }
}

bool button_key(Uint8 button, Key& out) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = Key::left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = Key::right; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = Key::up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = Key::down; return true;
    case SDL_CONTROLLER_BUTTON_A: out = Key::enter; return true;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: out = Key::escape; return true;
    case SDL_CONTROLLER_BUTTON_START: out = Key::pause; return true;
    case SDL_CONTROLLER_BUTTON_X: out = Key::bomb; return true;
    default: return false;
  }
}

constexpr int kMinWindowW = 360, kMinWindowH = 640;

// A place saved on a monitor since unplugged would open the window out of sight.
bool place_on_a_display(const WindowPlace& p) {
  SDL_Rect r{p.x, p.y, std::max(p.w, 1), std::max(p.h, 1)};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect d;
    SDL_Rect overlap;
    if (SDL_GetDisplayBounds(i, &d) == 0 && SDL_IntersectRect(&r, &d, &overlap) && overlap.w >= 100 && overlap.h >= 100)
      return true;
  }
  return false;
}

// A resting stick is rarely at zero; below this it does not steer.
constexpr double kStickDeadZone = 0.25;

double stick_axis(Sint16 value) {
  double v = std::max(-1.0, value / 32767.0);
  if (std::abs(v) < kStickDeadZone) return 0;
  return (v - std::copysign(kStickDeadZone, v)) / (1 - kStickDeadZone);
}

// With no screen SDL falls back to drivers that draw nowhere. Fine when asked for by
// name (tests, captures); otherwise the window would be invisible and the game would
// run unseen.
bool invisible_driver_by_default() {
  const char* current = SDL_GetCurrentVideoDriver();
  if (!current || (SDL_strcmp(current, "offscreen") != 0 && SDL_strcmp(current, "dummy") != 0)) return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !asked || !SDL_strstr(asked, current);
}

// Without a graphics device OpenGL is itself drawn in software, by a driver that costs
// tens of megabytes and a thread per core; SDL's own software renderer, whose copies
// the drawing is tuned for, is then both lighter and quicker. Someone who asks for a
// renderer by SDL_RENDER_DRIVER still gets it.
bool has_graphics_device() {
#ifdef __linux__
  for (int i = 128; i < 136; ++i)
    if (access(("/dev/dri/renderD" + std::to_string(i)).c_str(), F_OK) == 0) return true;
  return access("/dev/dri/card0", F_OK) == 0;
#else
  return true;
#endif
}

void set_error(std::string* error, const std::string& text) {
  if (error) *error = text;
}

}  // namespace

RoomPoint window_to_room(const ViewRect& view, int window_w, int window_h, double x, double y) {
  return {view.x + x * view.w / std::max(window_w, 1), view.y + y * view.h / std::max(window_h, 1)};
}

SdlVideo::SdlVideo() = default;

SdlVideo::~SdlVideo() { close(); }

void SdlVideo::close() {
  draw_.reset();  // its textures belong to the renderer
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  target_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  surface_ = nullptr;
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
  controllers_.clear();
  if (controllers_init_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllers_init_ = false;
  if (video_init_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_init_ = false;
  port_w_ = port_h_ = 0;
  in_background_ = mouse_down_ = seen_ = false;
  finger_used_.fill(false);
}

bool SdlVideo::open(const VideoOptions& o, std::string* error) {
  close();
  if (o.display_w < 0 || o.display_h < 0 || o.display_w > VideoOptions::kMaxSide || o.display_h > VideoOptions::kMaxSide) {
    set_error(error, "display size out of range");
    return false;
  }
  bool ok = o.headless ? open_headless(o.display_w > 0 ? o.display_w : kHeadlessW,
                                       o.display_h > 0 ? o.display_h : kHeadlessH, error)
                       : open_window(o, error);
  if (!ok) {
    close();
    return false;
  }
  draw_ = std::make_unique<SdlDraw>(renderer_, fonts_);
  draw_->set_output_format(surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(window_));
  return true;
}

bool SdlVideo::open_headless(int w, int h, std::string* error) {
  // A software renderer on a plain surface needs neither a display nor a video driver.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    set_error(error, std::string("cannot create the off-screen frame: ") + SDL_GetError());
    return false;
  }
  port_w_ = w;
  port_h_ = h;
  return true;
}

bool SdlVideo::open_window(const VideoOptions& o, std::string* error) {
  // Fingers are handled as fingers; the mouse stays a mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    set_error(error, std::string("no display found; run with --headless (") + SDL_GetError() + ")");
    return false;
  }
  video_init_ = true;
  if (SDL_GetNumVideoDisplays() < 1 || invisible_driver_by_default()) {
    set_error(error, "no display found; run with --headless");
    return false;
  }
  // Controllers already plugged in arrive as added devices on the first poll.
  controllers_init_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  int w = o.display_w, h = o.display_h;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
      SDL_DisplayMode mode;
      if (SDL_GetDesktopDisplayMode(0, &mode) == 0) usable.h = mode.h;
    }
    h = std::max(160, static_cast<int>(std::lround(usable.h * 0.85)));
    w = static_cast<int>(std::lround(h * 9.0 / 16.0));
  }
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  const bool asked_size = o.display_w > 0 && o.display_h > 0;
  if (!asked_size && o.place.known && place_on_a_display(o.place)) {
    x = o.place.x;
    y = o.place.y;
    w = std::max(kMinWindowW, o.place.w);
    h = std::max(kMinWindowH, o.place.h);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.place.fullscreen && !asked_size) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Zorvane", x, y, w, h, flags);
  if (!window_) {
    set_error(error, std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  if (!has_graphics_device() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    // SDL would otherwise show the software renderer's picture through OpenGL too.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    set_error(error, std::string("cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  // Below this the buttons of the widest language's menus would overlap; a smaller
  // size asked for on the command line is still honoured.
  SDL_SetWindowMinimumSize(window_, std::min(kMinWindowW, w), std::min(kMinWindowH, h));
  windowed_.w = w;
  windowed_.h = h;
  note_windowed_place();
  make_target();
#ifdef __EMSCRIPTEN__
  // A page's canvas is on screen from the start, and the page being hidden is the
  // only way it goes to the background.
  seen_ = true;
#endif
  return true;
}

void SdlVideo::note_windowed_place() {
  if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
    return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  windowed_.known = true;
}

WindowPlace SdlVideo::window_place() const {
  WindowPlace p = windowed_;
  p.fullscreen = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  return p;
}

void SdlVideo::show_cursor(bool shown) {
  if (!window_ || cursor_shown_ == static_cast<int>(shown)) return;
  cursor_shown_ = shown;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlVideo::make_target() {
  if (!window_) return false;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  port_w_ = std::max(w, 1);
  port_h_ = std::max(h, 1);
  if (SDL_RenderTargetSupported(renderer_)) {
    target_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, port_w_, port_h_);
  }
  if (target_ && SDL_SetRenderTarget(renderer_, target_) != 0) {
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }
  if (!target_) return false;  // draws straight to the window; read back before present then
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

void SdlVideo::present() {
  if (!renderer_) return;
  if (draw_) draw_->settle_clear();
  if (!target_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, target_);
}

Image SdlVideo::read_pixels() {
  if (!renderer_ || port_w_ <= 0 || port_h_ <= 0) return {};
  if (draw_) draw_->settle_clear();
  Image img(port_w_, port_h_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), port_w_ * 4) != 0) {
    return {};
  }
  for (Rgba& p : img.pixels) p.a = 255;  // the screen is opaque whatever the target format keeps
  return img;
}

bool SdlVideo::save_png(const std::string& path) {
  Image img = read_pixels();
  return img.width > 0 && zv::save_png(path, img);
}

void SdlVideo::set_icon(const Image& icon) {
  if (!window_ || icon.width <= 0 || icon.height <= 0) return;
  // Rgba is four bytes in memory order r, g, b, a: SDL's ABGR8888 on every byte order.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(icon.pixels.data()), icon.width,
                                                      icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void SdlVideo::toggle_fullscreen() {
  if (!window_) return;
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlVideo::poll(InputTracker& in, const ViewRect& view, VideoEvents& ev) {
  ev = VideoEvents{};
  if (!video_init_) return;  // headless: the caller scripts its own input
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, in, view, ev);
}

void SdlVideo::touch(InputTracker& in, TouchAction a, int slot, double x, double y) {
  touch_x_[static_cast<size_t>(slot)] = x;
  touch_y_[static_cast<size_t>(slot)] = y;
  in.touch(a, slot, x, y);
}

// A finger lifted while the window was away never reports its release.
void SdlVideo::release_touches(InputTracker& in) {
  for (int i = 0; i < kMaxTouches; ++i) {
    bool held = finger_used_[static_cast<size_t>(i)] || (i == 0 && mouse_down_);
    if (held)
      in.touch(TouchAction::up, i, touch_x_[static_cast<size_t>(i)], touch_y_[static_cast<size_t>(i)]);
  }
  finger_used_.fill(false);
  mouse_down_ = false;
}

void SdlVideo::enter_background(InputTracker& in, VideoEvents& ev) {
  if (in_background_) return;
  in_background_ = true;
  ev.went_to_background = true;
  release_touches(in);
  if (!focus_lost_) in.focus_lost();
}

void SdlVideo::leave_background(VideoEvents& ev) {
  if (!in_background_) return;
  in_background_ = false;
  focus_lost_ = false;  // the focus that follows is part of this return
  ev.returned_from_background = true;
}

// On a desktop the store page opens in another window, which takes the focus but
// leaves the game's window shown: getting the focus back is the return.
void SdlVideo::lose_focus(InputTracker& in) {
  if (in_background_ || focus_lost_) return;
  focus_lost_ = true;
  release_touches(in);
  in.focus_lost();
}

void SdlVideo::regain_focus(VideoEvents& ev) {
  if (!focus_lost_) return;
  focus_lost_ = false;
  if (!in_background_) ev.returned_from_background = true;
}

// SDL's own database maps the controller; one it does not know is left alone.
void SdlVideo::open_controller(int device_index) {
  if (!controllers_init_ || !SDL_IsGameController(device_index)) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(device_index)) controllers_.push_back(c);
}

// A controller pulled out while steering stops steering.
void SdlVideo::close_controller(int instance_id, InputTracker& in) {
  for (size_t i = 0; i < controllers_.size(); ++i) {
    SDL_Joystick* j = SDL_GameControllerGetJoystick(controllers_[i]);
    if (j && SDL_JoystickInstanceID(j) != instance_id) continue;
    SDL_GameControllerClose(controllers_[i]);
    controllers_.erase(controllers_.begin() + static_cast<long>(i));
    break;
  }
  stick_x_ = stick_y_ = 0;
  in.stick(0, 0);
  for (Key k : {Key::left, Key::right, Key::up, Key::down, Key::enter, Key::escape, Key::pause, Key::bomb})
    in.key(k, false);
}

void SdlVideo::handle(const SDL_Event& e, InputTracker& in, const ViewRect& view, VideoEvents& ev) {
  int win_w = port_w_, win_h = port_h_;
  if (window_) SDL_GetWindowSize(window_, &win_w, &win_h);
  auto mouse = [&](TouchAction a, double x, double y) {
    const RoomPoint p = window_to_room(view, win_w, win_h, x, y);
    touch(in, a, 0, p.x, p.y);
  };
  auto slot_of = [&](SDL_FingerID id) {
    for (int i = 0; i < kMaxTouches; ++i) {
      if (finger_used_[static_cast<size_t>(i)] && finger_[static_cast<size_t>(i)] == id) return i;
    }
    return -1;
  };

  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      ev.quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      enter_background(in, ev);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      leave_background(ev);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MOVED:
          note_windowed_place();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          note_windowed_place();
          if (window_) make_target();
          ev.resized = true;
          ev.port_w = port_w_;
          ev.port_h = port_h_;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          seen_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          seen_ = true;
          regain_focus(ev);
          break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Creating a renderer may hide and show a window that was never on screen yet:
          // only a window the player has seen can go to the background.
          if (seen_) enter_background(in, ev);
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          leave_background(ev);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          lose_focus(in);
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      if (window_) make_target();
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (draw_) draw_->forget_all();
      if (window_) make_target();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_down_ = true;
      mouse(TouchAction::down, e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
      mouse(TouchAction::move, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_) break;
      mouse_down_ = false;
      mouse(TouchAction::up, e.button.x, e.button.y);
      break;
    case SDL_FINGERDOWN: {
      if (slot_of(e.tfinger.fingerId) >= 0) break;
      int slot = -1;
      for (int i = 0; i < kMaxTouches && slot < 0; ++i) {
        if (!finger_used_[static_cast<size_t>(i)]) slot = i;
      }
      if (slot < 0) break;  // a sixth finger is not followed
      finger_used_[static_cast<size_t>(slot)] = true;
      finger_[static_cast<size_t>(slot)] = e.tfinger.fingerId;
      touch(in, TouchAction::down, slot, view.x + e.tfinger.x * view.w, view.y + e.tfinger.y * view.h);
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int slot = slot_of(e.tfinger.fingerId);
      if (slot < 0) break;
      bool up = e.type == SDL_FINGERUP;
      if (up) finger_used_[static_cast<size_t>(slot)] = false;
      touch(in, up ? TouchAction::up : TouchAction::move, slot, view.x + e.tfinger.x * view.w,
            view.y + e.tfinger.y * view.h);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key k;
      if (!key_of(e.key.keysym, k)) break;
      bool down = e.type == SDL_KEYDOWN;
      if (down && e.key.repeat) break;
      if (k == Key::enter && (e.key.keysym.mod & KMOD_ALT)) {
        if (down) toggle_fullscreen();
        break;  // not a press of the start button as well
      }
      if (down && k == Key::f11) toggle_fullscreen();
      in.key(k, down);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      open_controller(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      close_controller(e.cdevice.which, in);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_x_ = stick_axis(e.caxis.value);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_y_ = stick_axis(e.caxis.value);
      else break;
      in.stick(stick_x_, stick_y_);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Key k;
      if (button_key(e.cbutton.button, k)) in.key(k, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    default:
      break;
  }
}

}  // namespace zv
