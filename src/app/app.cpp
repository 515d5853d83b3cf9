#include "app/app.h"

#include <SDL.h>

#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cmath>
#include <ctime>
#include <cstdio>
#include <memory>

#include "app/asset_dir.h"
#include "app/autopilot.h"
#include "app/frame_stats.h"
#include "app/input_script.h"
#include "app/object_table.h"
#include "app/page_report.h"
#include "app/replay_data_dir.h"
#include "app/replay_file.h"
#include "app/replay_session.h"
#include "app/room_table.h"
#include "app/start_screen.h"
#include "app/state_digest.h"
#include "app/state_dump.h"
#include "app/visit_log.h"
#include "app/window_icon.h"
#include "assets/sound_bank.h"
#include "assets/sound_loader.h"
#include "assets/sprite_loader.h"
#include "assets/sprite_sheet.h"
#include "assets/wav_file.h"
#include "assets/word_logos.h"
#include "core/fonts.h"
#include "core/language.h"
#include "core/rooms.h"
#include "core/game.h"
#include "core/screen_layout.h"
#include "engine/measuring_draw.h"
#include "engine/simulated_audio.h"
#include "engine/world.h"
#include "platform/data_dir.h"
#include "platform/desktop_services.h"
#include "platform/desktop_settings.h"
#include "platform/file_write.h"
#include "platform/device_facts.h"
#include "platform/frame_loop.h"
#include "platform/page_status.h"
#include "platform/pictures_dir.h"
#include "platform/png_file.h"
#include "platform/png_writer.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_dialogs.h"
#include "platform/sdl_video.h"
#include "menus/service_results.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/text_ink.h"
#include "run/run_steps.h"

namespace zv {

namespace {

using Clock = std::chrono::steady_clock;

// A photo of the run shows the room, not the bands of a narrow display.
Image room_photo(Image screen, const World& world) {
  const RowSpan rows = room_rows(world, screen.height);
  if (rows.count == screen.height) return screen;
  const auto row = static_cast<std::ptrdiff_t>(screen.width);
  screen.pixels.erase(screen.pixels.begin(), screen.pixels.begin() + rows.first * row);
  screen.pixels.resize(static_cast<size_t>(rows.count) * screen.width);
  screen.height = rows.count;
  return screen;
}

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void register_fonts(FontSet& fonts) {
  for (int f = 0; f < font_count; ++f) fonts.add(f, FontSpec{font_name(static_cast<FontId>(f)), kFontPixelSize});
}

int write_sprite_sheet(const SpriteBank& bank, const std::string& path) {
  Image sheet = make_sprite_sheet(bank);
  if (!save_png(path, sheet)) {
    std::fprintf(stderr, "zorvane: cannot write the sprite sheet to %s\n", path.c_str());
    return 1;
  }
  std::printf("zorvane: %d sprites written to %s\n", bank.size(), path.c_str());
  return 0;
}

int write_sounds(const SoundBank& bank, const std::string& dir) {
  if (!ensure_dir(dir)) {
    std::fprintf(stderr, "zorvane: cannot create %s\n", dir.c_str());
    return 1;
  }
  int failed = 0;
  for (SoundId id = 0; id < bank.size(); ++id) {
    const SoundSamples* s = bank.samples(id);
    std::string path = join_path(dir, bank.name(id) + ".wav");
    if (!s || path.empty() || !write_wav(path, *s)) {
      std::fprintf(stderr, "zorvane: cannot write %s\n", bank.name(id).c_str());
      ++failed;
    }
  }
  std::printf("zorvane: %d sounds written to %s\n", bank.size() - failed, dir.c_str());
  return failed ? 1 : 0;
}

// SDL's software renderer allocates and frees scratch surfaces for turned and stretched
// copies every frame; over a long session the holes they leave keep pages resident that
// hold nothing. Handing free pages back now and then keeps the resident size flat.
constexpr long kTrimEveryFrames = 900;
void return_free_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// A screenshot the command line asked for that could not be written fails the run;
// the game's own photos are only reported.
void report_failed_screenshots(PngWriter& photos, const Options& o, bool& failed) {
  for (const std::string& path : photos.take_failures()) {
    std::fprintf(stderr, "zorvane: cannot write the screenshot %s\n", path.c_str());
    for (const ScreenshotRequest& s : o.screenshots) failed = failed || s.file == path;
  }
}

// Wall-clock time as well, so a script that noted when it launched the process can
// tell how long the start took, loader included.
void print_first_frame(Clock::time_point started) {
  double unix_s = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::printf("first frame: %.1f ms after main, at unix time %.6f s\n", ms_since(started), unix_s);
}

// The local date-time now, whole seconds, as --now takes it.
std::string local_date_time_text() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  char buf[32] = "2000-01-01 00:00:00";
  if (localtime_r(&t, &tm)) std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

std::string locale_text(const DeviceFacts& d) { return d.region.empty() ? d.language : d.language + "_" + d.region; }

// The options a replay sets: it plays as it was recorded, except on the display asked for.
void take_replay_start(const Replay& replay, Options& o) {
  o.seed_given = true;
  o.seed = replay.seed;
  o.start = replay.start;
  o.lang = replay.lang;
  o.now = replay.now;
  o.frames = replay.frames;
  o.dev = replay.dev;
  if (o.display_w == 0) {
    o.display_w = replay.display_w;
    o.display_h = replay.display_h;
  }
}

// How this session starts, as a replay of it will say.
Replay recording_header(const Options& o, const DeviceFacts& device, double clock_step,
                        const std::vector<std::string>& launch_save, const std::vector<ReplayDataFile>& launch_files) {
  Replay header;
  header.game_version = ZV_VERSION;
  header.seed = o.seed;
  header.start = o.start;
  header.lang = locale_text(device);
  header.twelve_hour = device.twelve_hour;
  header.dev = o.dev;
  header.display_w = device.display_width;
  header.display_h = device.display_height;
  header.now = o.now;
  header.clock_step = clock_step;
  header.save_lines = launch_save;
  header.data_files = launch_files;
  return header;
}


// A window's clock steps with the frames, as a headless one does, and is set to the real
// time only when the two drift apart (a machine that slept, a frame loop that fell
// behind); each setting is recorded, so the frames alone never read the wall clock.
constexpr double kClockDriftSeconds = 2;

}  // namespace

int run_app(const Options& options, const std::string& exe_dir) {
  Options o = options;
  const auto started = Clock::now();
  if (o.help) {
    std::fputs(usage_text(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("zorvane %s\n", ZV_VERSION);
    return 0;
  }

  // A replay brings its own start: seed, screen, language, display and clock.
  Replay replay;
  const bool replaying = !o.replay_file.empty();
  if (replaying) {
    std::string why;
    if (!load_replay(o.replay_file, replay, why)) {
      std::fprintf(stderr, "zorvane: --replay %s refused: %s\n", o.replay_file.c_str(), why.c_str());
      return 1;
    }
    if (replay.game_version != ZV_VERSION)
      std::fprintf(stderr, "zorvane: %s was recorded by version %s of the game, this is %s; it may not match\n",
                   o.replay_file.c_str(), replay.game_version.c_str(), ZV_VERSION);
    take_replay_start(replay, o);
  }
  if (o.now.empty()) o.now = local_date_time_text();
  if (!o.seed_given) o.seed = static_cast<uint64_t>(Clock::now().time_since_epoch().count());

  const std::string assets = find_asset_dir(exe_dir);
  if (assets.empty()) {
    std::fprintf(stderr, "zorvane: cannot find the game's assets; set ZORVANE_ASSETS to the assets folder\n");
    return 1;
  }

  SpriteBank sprites;
  SpriteLoadReport sprite_report = load_sprites(assets, sprites);
  for (const AssetMessage& m : sprite_report.messages) std::fprintf(stderr, "zorvane: %s\n", m.text().c_str());
  if (!o.sprite_sheet.empty()) return write_sprite_sheet(sprites, o.sprite_sheet);

  SoundBank sounds;
  SoundLoadReport sound_report = load_sounds(assets, sounds);
  for (const AssetMessage& m : sound_report.messages) std::fprintf(stderr, "zorvane: %s\n", m.text().c_str());
  if (!o.write_sounds.empty()) return write_sounds(sounds, o.write_sounds);

  ReplayDataDir replay_dir;
  std::string dir_error;
  if (replaying && !replay_dir.create(replay, dir_error)) {
    std::fprintf(stderr, "zorvane: %s\n", dir_error.c_str());
    return 1;
  }
  std::string data_dir = replaying ? replay_dir.path() : o.data_dir.empty() ? default_data_dir() : o.data_dir;
  // Taken before anything reads them: the game services set a damaged file aside.
  const std::vector<std::string> launch_save = save_lines_of(join_path(data_dir, "plane.ini"));
  const std::vector<ReplayDataFile> launch_files = data_files_of(data_dir);
  const std::string desktop_path = desktop_settings_path(data_dir);
  DesktopSettings desktop = load_desktop_settings(desktop_path);

  // Video first: without a display and without --headless there is nothing to do.
  SdlVideo video;
  VideoOptions vo;
  vo.headless = o.headless;
  vo.display_w = o.display_w;
  vo.display_h = o.display_h;
  vo.place = desktop.window;
  std::string error;
  if (!video.open(vo, &error)) {
    std::fprintf(stderr, "zorvane: %s\n", error.c_str());
    return 1;
  }
  register_fonts(video.fonts());
  if (!video.fonts().any_file())
    std::fprintf(stderr, "zorvane: no font found, so no text will show; install fonts-dejavu-core and "
                         "fonts-wqy-microhei, or any font that fontconfig knows\n");
  video.set_icon(window_icon(sprites));

  if (!ensure_dir(data_dir))
    std::fprintf(stderr, "zorvane: cannot create the data folder %s; progress will not be saved\n",
                 data_dir.c_str());

  SimulatedAudio silent;
  SdlAudio sdl_audio;
  Audio* audio = &silent;
  if (!o.headless && sdl_audio.open()) audio = &sdl_audio;
  sounds.load_into(*audio);
  audio->prepare_in_background();

  DeviceFacts device = device_facts_from_system(o.lang);
  // The simulation sees the recorded display whatever the window's size.
  device.display_width = replaying ? replay.display_w : video.port_w();
  device.display_height = replaying ? replay.display_h : video.port_h();
  if (replaying) device.twelve_hour = replay.twelve_hour;
  double clock_start = 0;
  if (!parse_date_time(o.now, clock_start)) {
    std::fprintf(stderr, "zorvane: --now wants \"YYYY-MM-DD HH:MM:SS\", not %s\n", o.now.c_str());
    return 1;
  }
  device.clock = DeviceClock::virtual_at(clock_start);
  const double clock_step = replaying ? replay.clock_step : 1.0 / 30;
  const bool clock_follows_system = !o.headless && !replaying && options.now.empty();

  Settings settings = load_settings(assets, data_dir);
  DesktopServicesSetup service_setup;
  service_setup.data_dir = data_dir;
  // A replay's shared photos stay in its own folder, like everything else it writes.
  service_setup.pictures_dir = replaying ? join_path(data_dir, "pictures") : pictures_dir();
  service_setup.now_ole = [&device] { return device.now(); };
  service_setup.set_clipboard = sdl_set_clipboard;
  service_setup.ids = &settings;
  service_setup.headless = o.headless;
  service_setup.message_box = [headless = o.headless](const std::string& title, const std::string& text) {
    return sdl_message_box(title, text, headless);
  };
  std::vector<std::string> service_problems;
  PlatformServices services =
      make_platform_services(load_service_choice(assets, data_dir), service_setup, &service_problems);
  for (const std::string& p : service_problems) std::fprintf(stderr, "zorvane: %s\n", p.c_str());

  InputScript script;
  if (!o.input_file.empty()) {
    bool loaded = script.load(o.input_file);
    for (const std::string& p : script.problems) std::fprintf(stderr, "zorvane: --input %s: %s\n", o.input_file.c_str(), p.c_str());
    if (!loaded) return 1;
  }

  install_object_types();
  World world(o.seed);
  // Moved, not copied: the pictures are most of the game's memory.
  world.set_sprites(std::move(sprites));
  world.port_w = device.display_width;
  world.port_h = device.display_height;

  const Replay header = recording_header(o, device, clock_step, launch_save, launch_files);
  // A replay being played records nothing; its data folder is a throwaway one.
  ReplayRecorder recorder(header, replaying ? std::string() : join_path(data_dir, "last_run.part"));
  ReplayPlayer player(replay);
  std::string mismatch;
  const std::string last_run_path = join_path(data_dir, "last_run");

  Game game;
  game.save = std::make_unique<SaveFile>(join_path(data_dir, "plane.ini"));
  game.world = &world;
  game.audio = audio;
  game.sounds = &sounds;
  game.device = &device;
  game.services = &services;
  game.settings = &settings;
  game.assets_dir = assets;
  game.data_dir = data_dir;
  game.options.dev = o.dev;
  game.options.autoplay = o.autoplay;
  // The volumes reach the mixer at start and while a slider is dragged; they are kept
  // in desktop.ini once the finger lets go.
  game.music_volume = desktop.music_volume;
  game.effects_volume = desktop.effects_volume;
  audio->set_volumes(game.music_volume / 100, game.effects_volume / 100);
  auto keep_volumes = [&] {
    desktop.music_volume = static_cast<int>(std::lround(game.music_volume));
    desktop.effects_volume = static_cast<int>(std::lround(game.effects_volume));
  };
  game.on_volumes_changed = [&](bool done) {
    audio->set_volumes(game.music_volume / 100, game.effects_volume / 100);
    if (!done) return;
    keep_volumes();
    if (!save_desktop_settings(desktop_path, desktop))
      std::fprintf(stderr, "zorvane: cannot write %s; the volumes are not remembered\n", desktop_path.c_str());
  };
  // Game objects ask for screenshots during a frame (photos of a destruction).
  std::vector<std::string> screenshot_requests;
  game.save_screenshot = [&screenshot_requests](const std::string& path) {
    screenshot_requests.push_back(path);
    return true;
  };
  // Logos that carry words are lettered again whenever the language's texts are opened.
  const WordLogos word_logos(world.sprites());
  game.on_texts_opened = [&] {
    video.fonts().draw_latin_as(cjk_family_for_file(game.gs.txt));
    auto word = [&](const std::string& picture) { return game.lang.text("pictures", picture); };
    auto ink = [&](const std::string& text, int px) { return text_ink(video.fonts(), game.font, text, px); };
    for (int id : word_logos.localize(world.sprites(), word, ink))
      if (SdlDraw* d = video.sdl_draw()) d->forget(id);
  };
  // A headless replay with no screenshot to take shows its frames to nobody: the world
  // still runs every draw event (some do game work there), into a Draw that only
  // measures texts, the one thing drawing gives back to the game.
  const bool unseen_frames = replaying && o.headless && o.screenshots.empty();
  MeasuringDraw measuring(video.draw());
  Draw& draw = unseen_frames ? static_cast<Draw&>(measuring) : video.draw();
  PngWriter photos;
  game.finish_screenshots = [&photos] { photos.finish(); };
  // The screen is cleared only when the drawing begins, so a photo asked for in a step
  // shows the frame the player saw last, before the destruction's flashes; one asked for
  // while drawing shows the frame being made, once it is done.
  world.before_draw = [&] {
    for (const std::string& path : screenshot_requests) photos.write(path, room_photo(video.read_pixels(), world));
    screenshot_requests.clear();
    draw.begin_frame(world.visible_view(), kBlack);
  };
  world.set_context(&game);
  world.set_rooms(room_table());
  if (!start_screen(game, o.start, error)) {
    std::fprintf(stderr, "zorvane: %s\n", error.c_str());
    return 1;
  }

  InputTracker input;
  Autopilot pilot;
  FrameStats logic, drawing;
  VisitLog visits;
  bool screenshot_failed = false;
  long frame = 0;
  auto one_frame = [&]() -> double {
    if (o.frames >= 0 && frame >= o.frames) return -1;
    VideoEvents ev;
    video.poll(input, world.visible_view(), ev);
    if (ev.quit) {
      save_run_on_quit(game);
      return -1;
    }
    InputFrame frame_input;
    if (replaying) {
      ReplayPlayer::FrameEvents played = player.events_for(frame);
      if (played.resized) {
        device.display_width = world.port_w = played.w;
        device.display_height = world.port_h = played.h;
        apply_screen_layout(game.gs, world, played.w, played.h);
      }
      if (played.focus_returned) device.note_returned_from_background();
      if (played.clock_set) device.clock.set_now(played.clock);
      deliver_service_results(game);
      frame_input = played.input;
    } else {
      if (ev.resized) {
        device.display_width = world.port_w = ev.port_w;
        device.display_height = world.port_h = ev.port_h;
        apply_screen_layout(game.gs, world, ev.port_w, ev.port_h);
        recorder.resized(frame, ev.port_w, ev.port_h);
      }
      if (ev.returned_from_background) {
        device.note_returned_from_background();
        recorder.focus_returned(frame);
      }
      if (clock_follows_system) {
        const double real_now = DeviceClock::system().now();
        if (std::fabs(real_now - device.now()) * 86400 > kClockDriftSeconds) {
          device.clock.set_now(real_now);
          recorder.clock_set(frame, real_now);
        }
      }
      script.apply(frame, input);
      deliver_service_results(game);
      if (o.autoplay) pilot.steer(game, input);

      frame_input = input.next_frame();
      // An advert the game draws itself takes the screen, as a phone's would.
      if (services.adverts && services.adverts->screen().on_screen) frame_input = InputFrame{};
      recorder.input(frame, frame_input);
    }
    const std::string room_before = world.room_name();
    world.run_frame(frame_input, draw);
    draw_bands(draw, world);
    if (game.quit_requested) {
      save_run_on_quit(game);
      return -1;
    }
    // The cursor would sit over the plane while steering; menus need it.
    if (!o.visited.empty()) visits.note(world);
    const bool steering = (world.room() == room_game || world.room() == room_bsmd) && game.gs.ui == 0;
    video.show_cursor(!steering);
    if (frame % kDigestEvery == kDigestEvery - 1 || (replaying && player.finished(frame + 1))) {
      const uint64_t digest = state_digest(game, world);
      if (replaying) {
        if (!player.check(frame, digest, mismatch)) return -1;
      } else {
        recorder.frame_done(frame, digest);
      }
    }
    // The run that just ended, from launch to its game over, is kept as a replay.
    if (!replaying && world.room_name() == "room_over" && room_before != "room_over" &&
        !write_file_atomically(last_run_path, recorder.finished(frame + 1, state_digest(game, world))))
      std::fprintf(stderr, "zorvane: cannot write the last run's replay %s\n", last_run_path.c_str());
    // The run controllers do game work in their draw event, so "drawing" is the draw
    // phase as a whole; "logic" is everything else the world does.
    double logic_ms = world.last_logic_ms();
    double draw_ms = world.last_draw_ms();
    auto t1 = Clock::now();
    draw.end_frame();
    // Only the pixels are copied here; the worker encodes and writes them.
    for (const ScreenshotRequest& s : o.screenshots)
      if (s.frame == frame) photos.write(s.file, video.read_pixels());
    for (const std::string& path : screenshot_requests) photos.write(path, room_photo(video.read_pixels(), world));
    screenshot_requests.clear();
    report_failed_screenshots(photos, o, screenshot_failed);
    video.present();
    if (page_status_readable()) publish_page_status(page_report_json(game, world));
    if (frame == 0 && o.bench) print_first_frame(started);
    drawing.add(draw_ms + ms_since(t1));
    logic.add(logic_ms);

    if (frame % kTrimEveryFrames == kTrimEveryFrames - 1) return_free_memory();
    const double frame_seconds = 1.0 / (world.room_speed > 0 ? world.room_speed : 30);
    audio->update(frame_seconds * 1000);
    device.clock.advance_seconds(clock_step);
    ++frame;
    return frame_seconds;
  };
  run_frame_loop(one_frame, /*paced=*/!o.headless);

  photos.finish();
  report_failed_screenshots(photos, o, screenshot_failed);
  int replay_status = 0;
  if (replaying) {
    if (!mismatch.empty()) {
      std::fprintf(stderr, "zorvane: %s: %s\n", o.replay_file.c_str(), mismatch.c_str());
      replay_status = 3;
    } else if (world.frame() < replay.frames) {
      std::fprintf(stderr, "zorvane: %s stopped at frame %ld of %ld; it matched up to frame %ld\n",
                   o.replay_file.c_str(), static_cast<long>(world.frame()), replay.frames, player.last_matched_frame());
      replay_status = 4;
    } else {
      std::printf("zorvane: %s matched to its end (%ld frames)\n", o.replay_file.c_str(), replay.frames);
    }
  } else if (!o.record_file.empty()) {
    if (!write_file_atomically(o.record_file, recorder.finished(world.frame(), state_digest(game, world)))) {
      std::fprintf(stderr, "zorvane: cannot write the replay %s\n", o.record_file.c_str());
      replay_status = 1;
    }
  }
  if (!video.headless()) {
    desktop.window = video.window_place();
    keep_volumes();  // a knob still held when the session ended
    if (!save_desktop_settings(desktop_path, desktop))
      std::fprintf(stderr, "zorvane: cannot write %s; the window's place is not remembered\n", desktop_path.c_str());
  }
  if (!o.dump_state.empty() && !write_state_dump(o.dump_state, game, world))
    std::fprintf(stderr, "zorvane: cannot write the state dump %s\n", o.dump_state.c_str());
  if (!o.visited.empty() && !write_file_atomically(o.visited, visits.text()))
    std::fprintf(stderr, "zorvane: cannot write the list of what was visited %s\n", o.visited.c_str());
  if (o.bench) {
    std::fputs(logic.summary("logic").c_str(), stdout);
    std::fputs(drawing.summary("drawing").c_str(), stdout);
  }
  if (replay_status) return replay_status;
  return screenshot_failed ? 1 : 0;
}

}  // namespace zv
