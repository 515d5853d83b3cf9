// The run's photos on the game-over screen: the photo button's tilted stack, the gallery
// with its swipe limits and focus rule, the share buttons by region, and the photos'
// lifetime from one run to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/language.h"
#include "core/photo_files.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "engine/image.h"
#include "game_fixture.h"
#include "menus/photo_album.h"
#include "menus/photo_button.h"
#include "menus/photo_gallery.h"
#include "menus/share_buttons.h"
#include "platform/data_dir.h"
#include "platform/png_file.h"
#include "player/plane.h"
#include "run/run_steps.h"

using namespace zv;

namespace {

// Stands in for the platform's share service: it notes the calls in the order they come and
// answers with whatever the test has set in succeed.
struct RecordingShare : ShareService {
  struct Call {
    std::string op, path, text, url;
    int app = 0;
  };
  std::vector<Call> calls;
  // The last anchor set, kept apart from calls so that setting it does not change the number of
  // calls a test expects.
  int ax = 0, ay = 0, aw = 0, ah = 0;
  bool succeed = true;
  std::string kept;  // what saved_to() reports

  void set_anchor(int x, int y, int w, int h) override { ax = x, ay = y, aw = w, ah = h; }
  bool share_image(const std::string& path) override {
    calls.push_back({"image", path, "", "", 0});
    return succeed;
  }
  bool share_to(ShareApp app, const std::string& path, const std::string& text, const std::string& url) override {
    // The app is kept as a plain int so that a table of cases can name it by number.
    calls.push_back({"to", path, text, url, static_cast<int>(app)});
    return succeed;
  }
  bool message_box(const std::string&, const std::string& text) override {
    calls.push_back({"box", "", text, "", 0});
    // Reports success even when succeed is false, so a message about a failed share still counts
    // as shown.
    return true;
  }
  std::string saved_to() const override { return succeed ? kept : ""; }
};

// A photo whose pixels say which one it is.
void write_photo(const std::string& path, uint8_t shade) {
  // The height of 57 matters: the scale checks multiply a drawn yscale by 57 to get the height on
  // screen.
  Image img(32, 57, Rgba{shade, shade, shade, 255});
  // A failed ASSERT leaves only this helper, so the calling test is marked as failed but carries
  // on.
  ASSERT_TRUE(save_png(path, img));
}

// A plain struct rather than a test fixture, so a test can build a new screen for each case and
// choose the region it runs in.
struct PhotoScreen {
  GameFixture f;
  RecordingShare* share = nullptr;
  InputTracker in;

  explicit PhotoScreen(const std::string& region = "") : f("en", region) {
    f.world->set_sprites(game_sprites());
    choose_game_language(f.game);
    auto s = std::make_unique<RecordingShare>();
    // Borrowed pointer, taken before the move hands the object to f.services.
    share = s.get();
    f.services.share = std::move(s);
    // The address and the score turn up again in the shared text, where the share test looks for
    // them.
    f.game.gs.store_address = "https://store.invalid/zorvane";
    f.game.gs.score = 1234;
  }
  std::string path(const char* file) const { return f.game.data_path(file); }
  // The death photo is always written and the boss photos only on request. The tests call this
  // before open_over(), so the files are there when the screen opens.
  void photos(bool odd, bool even) {
    write_photo(path(kDeathPhoto), 10);
    if (odd) write_photo(path(kOddBossPhoto), 20);
    if (even) write_photo(path(kEvenBossPhoto), 30);
  }
  void open_over() {
    // The frame after the room start is part of opening, so callers find the screen one step into
    // its life.
    f.world->start_room(room_over);
    f.frames(1);
  }
  bt_photo* button() { return f.world->first<bt_photo>(); }
  void tap(double x, double y) { f.tap(in, x, y); }
  void open_gallery() {
    // These checks return from this helper only. A test whose gallery failed to open goes on, so
    // it checks the pointers it needs itself.
    ASSERT_NE(button(), nullptr);
    tap(button()->x, button()->y);
    ASSERT_EQ(f.game.gs.ui, 2);
  }
  // Holds the finger in the swipe band and moves it by `dx` per frame.
  void drag(double from_x, double dx, int frames) {
    // The finger travels dx times frames in total: drag(300, 30, 10) moves it from 300 to 600. The
    // release is at the last position and adds no movement.
    double x = from_x;
    in.touch(TouchAction::down, 0, x, 500);
    f.frame(in);
    for (int i = 0; i < frames; ++i) {
      x += dx;
      in.touch(TouchAction::move, 0, x, 500);
      f.frame(in);
    }
    in.touch(TouchAction::up, 0, x, 500);
    f.frame(in);
  }
  ui_photo0* middle() { return f.world->first<ui_photo0>(); }
  // Returns the first match in the recorded drawing, or null. The pointer leads into that record,
  // so it must be used before another frame is run.
  const RecordingDraw::Call* drawn(const std::string& sprite) const {
    for (const auto& c : f.draw.calls)
      if (c.what == "sprite" && c.name == sprite) return &c;
    return nullptr;
  }
  template <class T>
  T* first() {
    return f.world->first<T>();
  }
};

// The name under which a loaded photo appears in the recorded drawing. The colon keeps it apart
// from s_photo_frame and s_photo_none.
std::string picture(const char* file) { return std::string("s_photo:") + file; }

}  // namespace

TEST(PhotoButton, StacksTheBossPhotosTiltedBesideTheDeathPhotoAndBlinksItsCaption) {
  struct Case {
    bool odd, even;
  } cases[] = {{true, true}, {false, false}, {true, false}};
  for (const Case& c : cases) {
    // Names the case in a failure message as two digits, odd then even: 10 is a run with only the
    // odd boss photo.
    SCOPED_TRACE(std::to_string(c.odd) + std::to_string(c.even));
    PhotoScreen s;
    s.photos(c.odd, c.even);
    s.open_over();
    bt_photo* b = s.button();
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->x, s.f.game.gs.edge_l + 100);
    EXPECT_DOUBLE_EQ(b->y, 428);
    EXPECT_TRUE(b->persistent);
    s.f.frames(1);
    const auto* death = s.drawn(picture(kDeathPhoto));
    ASSERT_NE(death, nullptr);
    EXPECT_DOUBLE_EQ(death->x, b->x);
    EXPECT_DOUBLE_EQ(death->y, b->y - 15);
    EXPECT_DOUBLE_EQ(death->how.angle, 5);
    // The photo is 57 pixels tall, so yscale times 57 is its height on screen, which must be 0.2
    // of the room.
    EXPECT_NEAR(death->how.yscale * 57, 0.2 * kRoomHeight, 1e-9) << "a thumbnail is a fifth of the room tall";
    const auto* odd = s.drawn(picture(kOddBossPhoto));
    const auto* even = s.drawn(picture(kEvenBossPhoto));
    // Compares presence with the case, so a boss photo drawn without a file fails just as a
    // missing one does.
    ASSERT_EQ(odd != nullptr, c.odd);
    ASSERT_EQ(even != nullptr, c.even);
    if (odd) {
      EXPECT_DOUBLE_EQ(odd->x, b->x - 35);
      EXPECT_DOUBLE_EQ(odd->how.angle, 15);
    }
    if (even) {
      EXPECT_DOUBLE_EQ(even->x, b->x + 25);
      EXPECT_DOUBLE_EQ(even->how.angle, -5);
    }
  }

  PhotoScreen s;
  s.photos(false, false);
  s.open_over();
  std::vector<Color> caption;
  // One frame more than a 30-frame phase, so both colours must come up wherever in its cycle the
  // blink begins.
  for (int i = 0; i < 31; ++i) {
    s.f.frames(1);
    for (const auto& c : s.f.draw.calls)
      if (c.what == "text" && c.name == s.button()->txt0) caption.push_back(c.color);
  }
  ASSERT_FALSE(s.button()->txt0.empty());
  // At least one caption for each of the 31 frames: it changes colour but never disappears.
  ASSERT_GE(caption.size(), 31u);
  int yellow = 0;
  for (Color c : caption) yellow += c == kYellow;
  EXPECT_GT(yellow, 0);
  EXPECT_LT(yellow, static_cast<int>(caption.size())) << "yellow, then orange, every 30 frames";
}

TEST(PhotoGallery, OpensOverTheHiddenWidgetsAndTheBackButtonShowsThemAgain) {
  PhotoScreen s;
  s.photos(true, true);
  s.open_over();
  s.open_gallery();
  World& w = *s.f.world;
  w.each<ui_mother>([](ui_mother& u) {
    // The back button and the share buttons belong to the gallery, so they are the exception. Any
    // other ui_mother, the photo button included, must have alpha 0.
    if (!u.is_kind_of(bt_back_photo::desc) && !dynamic_cast<share_button*>(&u)) {
      EXPECT_DOUBLE_EQ(u.image_alpha, 0) << u.type().name << " stays visible under the gallery";
    }
  });
  ASSERT_NE(s.middle(), nullptr);
  EXPECT_DOUBLE_EQ(s.middle()->x, kRoomCentre);
  EXPECT_DOUBLE_EQ(s.middle()->y, kRoomHeight / 2 - 95);
  ASSERT_NE(s.first<ui_photo1>(), nullptr);
  EXPECT_DOUBLE_EQ(s.first<ui_photo1>()->x, kRoomCentre - 301);
  EXPECT_DOUBLE_EQ(s.first<ui_photo2>()->x, kRoomCentre + 301);
  bt_back_photo* back = s.first<bt_back_photo>();
  ASSERT_NE(back, nullptr);
  EXPECT_DOUBLE_EQ(back->y, kRoomHeight - 110 + 10);
  struct Button {
    double x;
    const char* type;
  } row[] = {{-200, "bt_share_wx"}, {-100, "bt_share_wb"}, {0, "bt_share_fb"}, {100, "bt_share_tw"}, {200, "bt_share_save"}};
  for (const Button& b : row) {
    const TypeDesc* t = TypeRegistry::get().find(b.type);
    ASSERT_NE(t, nullptr) << b.type;
    int found = 0;
    w.each_instance([&](const Instance& i) {
      // Compares the exact type instead of using is_kind_of, so a button of a derived type would
      // not be counted as this one.
      if (&i.type() != t) return;
      ++found;
      EXPECT_DOUBLE_EQ(i.x, kRoomCentre + b.x) << b.type;
      EXPECT_DOUBLE_EQ(i.y, kRoomHeight - 110 - 120) << b.type;
      EXPECT_EQ(static_cast<const share_button&>(i).photo, kDeathPhoto) << "the death photo starts focused";
    });
    EXPECT_EQ(found, 1) << b.type;
  }
  // The sizes are read after two frames, since the photos set their scale by their distance from
  // the middle as they run.
  s.f.frames(2);
  EXPECT_DOUBLE_EQ(s.first<ui_photo1>()->image_xscale, 0.4) << "the side photos are small";
  EXPECT_DOUBLE_EQ(s.first<ui_photo1>()->image_alpha, 0.7);
  EXPECT_DOUBLE_EQ(s.middle()->image_xscale, 0.6);
  EXPECT_NE(s.drawn("s_photo_frame"), nullptr) << "the focused photo stands in its frame";

  // Called directly instead of by a tap. One tap on the back button must still bring ui to 0, so
  // the second press may not have opened anything more.
  s.button()->pressed();  // a second press while the gallery is open does nothing
  s.tap(back->x, back->y);
  EXPECT_EQ(s.f.game.gs.ui, 0);
  EXPECT_EQ(s.first<bt_back_photo>(), nullptr);
  EXPECT_EQ(s.first<bt_share_save>(), nullptr);
  EXPECT_EQ(s.first<bt_share_wx>(), nullptr);
  w.each<ui_mother>([](ui_mother& u) { EXPECT_DOUBLE_EQ(u.image_alpha, 1) << u.type().name; });
  s.f.frames(1);
  EXPECT_EQ(s.f.world->count<ui_photo0>(), 1) << "the photos stay, drawing nothing";
  for (const auto& c : s.f.draw.calls)
    if (c.what == "sprite" && c.name.rfind("s_photo", 0) == 0) {
      // The frame is expected at 3.3 and a photo at a fifth of the room's height over its own 57
      // pixels. A gallery photo still drawn would be at 0.4 or 0.6 of the room and fail.
      EXPECT_NEAR(c.how.xscale, c.name == "s_photo_frame" ? 3.3 : 0.2 * kRoomHeight / 57, 1e-9)
          << "only the button's stack is drawn";
    }
}

TEST(PhotoGallery, WithOnlyTheDeathPhotoItCanBeNudgedTwentyUnitsEitherWay) {
  PhotoScreen s;
  s.photos(false, false);
  s.open_over();
  s.open_gallery();
  ui_photo0* p = s.middle();
  ASSERT_NE(p, nullptr);
  // The limits belong to the middle photo: with no neighbour on either side only the 20 units of
  // play remain.
  EXPECT_DOUBLE_EQ(p->right, kRoomCentre + 20);
  EXPECT_DOUBLE_EQ(p->left, kRoomCentre - 20);
  EXPECT_EQ(s.f.world->count<ui_photo1>() + s.f.world->count<ui_photo2>(), 0);

  s.drag(300, 30, 10);  // far to the right
  // Read straight after the release, before the frames below bring the photo back to its limit.
  double furthest = p->x;
  s.f.frames(40);
  EXPECT_GT(furthest, kRoomCentre + 20) << "the finger takes it past the limit";
  EXPECT_DOUBLE_EQ(p->x, kRoomCentre + 20) << "and it comes back to stop exactly there";
  // The swipe must be fully spent, with neither speed nor a held press left, or the photo would
  // drift off the limit again.
  EXPECT_DOUBLE_EQ(s.f.game.gs.msx, 0);
  EXPECT_DOUBLE_EQ(s.f.game.gs.press, 0);

  // Goes 400 to the left from a resting place of +20, far enough to overshoot the limit at -20.
  s.drag(600, -40, 10);
  s.f.frames(60);
  EXPECT_DOUBLE_EQ(p->x, kRoomCentre - 20);
}

TEST(PhotoGallery, ARunThatKilledBossesOneToThreeShowsBossThreeLeftAndBossTwoRight) {
  PhotoScreen s;
  int killed = 0;
  // Each photo is a picture of a different shade, so the file tells which boss it shows.
  s.f.game.save_screenshot = [&](const std::string& path) {
    write_photo(path, static_cast<uint8_t>(killed * 50));
    return true;
  };
  s.f.world->set_sprites(game_sprites());
  s.f.world->start_room(room_game);
  // Clears earlier boss photos, so whatever is found later was written by the three kills below.
  delete_boss_screenshots(s.f.game);
  for (killed = 1; killed <= 3; ++killed) {
    Instance* boss = spawn(s.f.game, "boss_" + std::to_string(killed), 426, 300);
    ASSERT_NE(boss, nullptr);
    // Destroying the boss is what takes its photo. Boss 3 writes to the same odd file as boss 1,
    // so shade 150 replaces 50 there.
    boss->destroy();
  }
  Instance* plane = spawn(s.f.game, "cha_pl", 426, 900);
  ASSERT_NE(plane, nullptr);
  // Must change before the plane goes, so the death photo gets a shade of its own: 9 times 50 is
  // 450, which wraps to 194 in eight bits.
  killed = 9;
  plane->destroy();
  s.f.frames(1);
  s.open_over();

  Image left, right;
  ASSERT_TRUE(load_png(s.path(kOddBossPhoto), left));
  ASSERT_TRUE(load_png(s.path(kEvenBossPhoto), right));
  EXPECT_EQ(left.at(0, 0).r, 150) << "boss 3 is the last odd boss";
  EXPECT_EQ(right.at(0, 0).r, 100) << "boss 2 is the last even boss";

  s.f.frames(1);
  EXPECT_DOUBLE_EQ(s.drawn(picture(kOddBossPhoto))->x, s.button()->x - 35) << "boss 3 on the left of the stack";
  EXPECT_DOUBLE_EQ(s.drawn(picture(kEvenBossPhoto))->x, s.button()->x + 25) << "boss 2 on the right";
  s.open_gallery();
  EXPECT_DOUBLE_EQ(s.first<ui_photo1>()->x, kRoomCentre - 301);
  EXPECT_EQ(s.first<ui_photo1>()->photo, kOddBossPhoto);
  EXPECT_DOUBLE_EQ(s.first<ui_photo2>()->x, kRoomCentre + 301);
  EXPECT_EQ(s.first<ui_photo2>()->photo, kEvenBossPhoto);

  // A swipe to the right brings boss 3 to the middle; the share buttons follow the focus.
  s.drag(200, 40, 8);
  s.f.frames(40);
  // The swipe limit is the 301 units between photos plus the 20 units of play, so the left photo
  // now rests 20 right of the centre and has the focus.
  EXPECT_DOUBLE_EQ(s.middle()->x, kRoomCentre + 321);
  EXPECT_DOUBLE_EQ(s.first<ui_photo1>()->image_xscale, 0.6);
  EXPECT_EQ(s.first<bt_share_save>()->photo, kOddBossPhoto);
  // Held between two photos, none within 150 of the middle (301 apart, that is a window
  // one unit wide): the last focus stands.
  s.middle()->x = kRoomCentre + 150.5;
  s.f.frames(1);
  ASSERT_GT(std::abs(s.first<ui_photo1>()->x - kRoomCentre), 150);
  EXPECT_DOUBLE_EQ(s.first<ui_photo1>()->image_xscale, 0.4);
  EXPECT_DOUBLE_EQ(s.middle()->image_xscale, 0.4);
  EXPECT_EQ(s.first<bt_share_save>()->photo, kOddBossPhoto);
}

TEST(ShareButtons, EachButtonHandsTheFocusedPhotoToTheServiceAsItsRegionWants) {
  struct Case {
    const char* region;
    const char* type;
    const char* op;  // "" for no share at all
    int app;
    bool with_address;  // the text ends with the store address
  } cases[] = {
      {"US", "bt_share_save", "image", 0, false}, {"CN", "bt_share_save", "image", 0, false},
      {"US", "bt_share_fb", "image", 0, false},   {"US", "bt_share_wx", "", 0, false},
      {"US", "bt_share_tw", "to", 1, true},       {"CN", "bt_share_tw", "to", 1, true},
      {"US", "bt_share_wb", "image", 0, false},   {"DE", "bt_share_wb", "image", 0, false},
      {"CN", "bt_share_wb", "to", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.region) + " " + c.type);
    // A new screen for each case, because the region is fixed when it is built and the recorded
    // calls must start empty.
    PhotoScreen s(c.region);
    s.photos(false, false);
    s.open_over();
    s.open_gallery();
    Instance* b = nullptr;
    s.f.world->each_instance([&](const Instance& i) {
      if (i.type().name == std::string(c.type)) b = const_cast<Instance*>(&i);
    });
    ASSERT_NE(b, nullptr);
    // Copied before the tap, since the button sinks while pressed and the anchor is checked
    // against its resting place.
    const double bx = b->x, by = b->y;
    s.tap(bx, by);
    if (!*c.op) {
      EXPECT_TRUE(s.share->calls.empty());
      continue;
    }
    // Stops the test unless there was exactly one call, which also makes the index below valid.
    ASSERT_EQ(s.share->calls.size(), 1u);
    const auto& call = s.share->calls[0];
    EXPECT_EQ(call.op, c.op);
    EXPECT_EQ(call.path, s.path(kDeathPhoto));
    EXPECT_EQ(s.share->ax, std::lround(bx / 2)) << "half the room position";
    // The anchor is set while the button is down, so its height includes kButtonSink, and the sum
    // is halved before rounding.
    EXPECT_EQ(s.share->ay, std::lround((by + kButtonSink) / 2)) << "of the button, pressed down";
    EXPECT_EQ(s.share->aw, 343);
    EXPECT_EQ(s.share->ah, 40);
    if (call.op == std::string("to")) {
      auto* sb = static_cast<share_button*>(b);
      EXPECT_EQ(call.app, c.app);
      EXPECT_EQ(call.url, "https://store.invalid/zorvane");
      // The text is built as first part, score, second part, with the store address added directly
      // after it only where the case says so.
      const std::string said = sb->txt0 + " 1234 " + sb->txt1 + (c.with_address ? "https://store.invalid/zorvane" : "");
      EXPECT_EQ(call.text, said);
    }
  }
}

TEST(ShareButtons, AFailedAppShareShowsItsMessageAndASavedCopyIsToldWhereItWent) {
  PhotoScreen s;
  s.photos(false, false);
  s.open_over();
  s.open_gallery();
  s.share->succeed = false;
  bt_share_tw* tw = s.first<bt_share_tw>();
  s.tap(tw->x, tw->y);
  // The first call is the attempt itself and the second the message box that follows its failure.
  ASSERT_EQ(s.share->calls.size(), 2u);
  EXPECT_EQ(s.share->calls[1].op, "box");
  EXPECT_EQ(s.share->calls[1].text, tw->txt2);
  EXPECT_FALSE(tw->txt2.empty());
  bt_share_save* save = s.first<bt_share_save>();
  s.tap(save->x, save->y);
  // One more than before: the image call was made, but no message box came after it.
  EXPECT_EQ(s.share->calls.size(), 3u) << "a plain share that fails reports nothing";
  EXPECT_EQ(s.f.world->count<trg_words_lit>(), 0);

  s.share->succeed = true;
  // The folder and the file name must come out on separate lines, so the last slash of this path
  // is where the message breaks.
  s.share->kept = "/srv/pictures/zorvane-1.png";
  s.tap(save->x, save->y);
  trg_words_lit* said = s.first<trg_words_lit>();
  ASSERT_NE(said, nullptr);
  EXPECT_NE(said->word.find("/srv/pictures\nzorvane-1.png"), std::string::npos) << said->word;
  // Finding the text at position 0 means the message begins with it, ahead of the path.
  EXPECT_EQ(said->word.rfind(s.f.game.text("bt_share_save", "text0"), 0), 0u);
}

TEST(PhotoButton, ThePhotosOutliveShopVisitsAndGoWithTheNextRunsFirstFrame) {
  PhotoScreen s;
  s.photos(true, false);
  s.open_over();
  s.open_gallery();
  s.tap(s.first<bt_back_photo>()->x, s.first<bt_back_photo>()->y);
  // An id of 0 or more means the picture is loaded, while -1 means there is none; this is the
  // starting point for the checks after the next run begins.
  ASSERT_GE(photo_picture(*s.f.world, kDeathPhoto), 0);

  s.f.world->goto_room(room_shop_up);
  s.f.frames(2);
  EXPECT_EQ(s.f.world->count<bt_photo>(), 1) << "no plane: the photos wait for the way back";
  s.f.world->goto_room(room_over);
  s.f.frames(1);
  EXPECT_EQ(s.f.world->count<bt_photo>(), 1) << "the same button, made visible again";
  EXPECT_DOUBLE_EQ(s.button()->image_alpha, 1);

  // The run room is what ends the photos' life. The frames are needed because the widgets go in
  // the run's first frame, not when the room is asked for.
  s.f.world->goto_room(room_game);
  s.f.frames(2);
  EXPECT_EQ(s.f.world->count<bt_photo>(), 0);
  EXPECT_EQ(s.f.world->count<ui_photo0>() + s.f.world->count<ui_photo1>(), 0);
  EXPECT_EQ(photo_picture(*s.f.world, kDeathPhoto), -1) << "the pictures are freed";
  EXPECT_EQ(photo_picture(*s.f.world, kOddBossPhoto), -1);
  EXPECT_FALSE(file_exists(s.path(kOddBossPhoto))) << "the run start removes the boss photos";
  EXPECT_TRUE(file_exists(s.path(kDeathPhoto))) << "the death photo is only ever overwritten";
}

TEST(PhotoAlbum, ADamagedOrMissingPhotoIsNoPicture) {
  GameFixture f;
  EXPECT_EQ(load_photo(f.game, kDeathPhoto), -1);
  {
    // The inner block closes the stream, which puts the text on disk before the photo is loaded.
    std::ofstream bad(f.game.data_path(kDeathPhoto));
    bad << "not a png";
  }
  EXPECT_EQ(load_photo(f.game, kDeathPhoto), -1);
  write_photo(f.game.data_path(kDeathPhoto), 7);
  int id = load_photo(f.game, kDeathPhoto);
  ASSERT_GE(id, 0);
  // Copied as a number, because the second load changes the same picture in place and a pointer to
  // it would show the new version.
  const int version = f.world->sprites().get(id)->version;
  EXPECT_EQ(load_photo(f.game, kDeathPhoto), id) << "loaded again into the same picture";
  EXPECT_GT(f.world->sprites().get(id)->version, version) << "so a renderer knows to upload it again";
}

// Opened straight on the game-over screen there is no death photo: the stack and the
// gallery show the stand-in picture inside the frame, never an empty frame.
TEST(PhotoButton, WithoutADeathPhotoTheStackAndTheGalleryShowTheStandIn) {
  PhotoScreen s;
  s.open_over();
  s.f.frames(1);
  const auto* stacked = s.drawn("s_photo_none");
  ASSERT_NE(stacked, nullptr) << "in the stack";
  EXPECT_DOUBLE_EQ(stacked->x, s.button()->x);
  EXPECT_EQ(s.drawn(picture(kDeathPhoto)), nullptr);
  s.open_gallery();
  s.f.frames(1);
  const auto* focused = s.drawn("s_photo_none");
  ASSERT_NE(focused, nullptr) << "in the gallery";
  EXPECT_DOUBLE_EQ(focused->x, kRoomCentre);
  EXPECT_NEAR(focused->how.yscale * s.f.world->sprites().find("s_photo_none")->height(), 0.6 * kRoomHeight, 1e-9);
}
