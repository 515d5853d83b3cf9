// The services a desktop player gets: the house advert, sharing into the pictures
// folder, reminders kept in the data folder, and the configuration that picks them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data_dir.h"
#include "platform/desktop_services.h"
#include "platform/desktop_share.h"
#include "platform/device_facts.h"
#include "platform/file_notifications.h"
#include "platform/house_adverts.h"
#include "platform/ini_file.h"
#include "platform/pictures_dir.h"
#include "temp_dir.h"
#include "test_files.h"

using namespace zv;

namespace {

// Leaves the values out, so a test can compare just which events came and in what order.
std::vector<AdvertEventKind> kinds(const std::vector<AdvertEvent>& events) {
  std::vector<AdvertEventKind> out;
  for (const AdvertEvent& e : events) out.push_back(e.kind);
  return out;
}

}  // namespace

TEST(HouseAdverts, LoadsAfterTheDelayShowsForItsTimeThenPaysClosesAndLoadsAgain) {
  double now = 100;
  // An advert is ready 2 s after a load and stays on screen for 5 s. The clock reads the variable
  // now, so time moves only when the test sets it.
  HouseAdverts ads({[&] { return now; }, 2, 5});
  ads.show();
  auto early = ads.take_events();
  ASSERT_EQ(early.size(), 1u);
  EXPECT_EQ(early[0].kind, AdvertEventKind::shown);
  EXPECT_EQ(early[0].value, 0) << "nothing loaded yet: the show fails at once";

  ads.load();
  now = 101.9;
  EXPECT_TRUE(ads.take_events().empty());
  EXPECT_FALSE(ads.loaded());
  // Loading was asked for at 100, so 102 is the first moment it counts as ready; 101.9 above was
  // still too early.
  now = 102;
  auto loaded = ads.take_events();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].kind, AdvertEventKind::loaded);
  EXPECT_EQ(loaded[0].value, 1);
  ads.load();
  EXPECT_EQ(kinds(ads.take_events()), std::vector<AdvertEventKind>{AdvertEventKind::loaded})
      << "asked again while ready: told again";

  ads.show();
  auto shown = ads.take_events();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, AdvertEventKind::shown);
  EXPECT_EQ(shown[0].value, 1);
  EXPECT_TRUE(ads.screen().on_screen);
  EXPECT_EQ(ads.screen().number, 1);
  now = 104.5;
  // Shown at 102 for 5 s, it ends at 107, so 2.5 s are left.
  EXPECT_DOUBLE_EQ(ads.screen().seconds_left, 2.5);
  EXPECT_TRUE(ads.take_events().empty()) << "still on screen";
  ads.load();
  ads.show();
  EXPECT_EQ(ads.screen().number, 1) << "a second show while one is on screen starts nothing";
  // Throws away whatever the load and show above queued, so the next list holds only what closing
  // brings.
  ads.take_events();

  now = 107;
  auto closed = ads.take_events();
  // The reward has to come before the hidden event, and the comparison checks that order.
  ASSERT_EQ(kinds(closed), (std::vector<AdvertEventKind>{AdvertEventKind::reward, AdvertEventKind::hidden}));
  EXPECT_EQ(closed[0].value, 1);
  EXPECT_FALSE(ads.screen().on_screen);
  // The close at 107 plus the 2 s delay, with no load() called after the close.
  now = 109;
  EXPECT_EQ(kinds(ads.take_events()), std::vector<AdvertEventKind>{AdvertEventKind::loaded})
      << "the next advert loads by itself";
}

// An absolute path in the environment wins, then a quoted entry in the user's file, then Pictures
// under the home folder. A relative environment path is passed over, as the second case shows, and
// with no home either the result is empty.
TEST(PicturesDir, FollowsTheXdgRules) {
  struct Case {
    const char* env;
    const char* user_dirs;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/srv/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/home/a", "/srv/pics"},
      {"relative/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/home/a", "/home/a/Bilder"},
      {nullptr, "# c\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/a", "/home/a/Bilder"},
      {nullptr, "XDG_PICTURES_DIR=\"/data/photos\"", "/home/a", "/data/photos"},
      {nullptr, "XDG_PICTURES_DIR=\"$HOME/\"", "/home/a", "/home/a/Pictures"},  // switched off
      {nullptr, "XDG_PICTURES_DIR=$HOME/Bilder", "/home/a", "/home/a/Pictures"},  // not quoted
      {nullptr, "XDG_PICTURES_DIR=\"$(rm -rf ~)\"", "/home/a", "/home/a/Pictures"},  // never expanded
      {nullptr, "", "/home/a", "/home/a/Pictures"},
      {nullptr, "", "", ""},
  };
  // The file's text labels a failure, since it tells most of the cases apart.
  for (const Case& c : cases)
    EXPECT_EQ(pictures_dir_from(c.env, c.user_dirs, c.home), c.expected) << c.user_dirs;
}

TEST(DesktopShare, SavesEachShareAsANewPngAndPutsTheTextAndLinkOnTheClipboard) {
  TempDir tmp;
  const std::string photo = tmp.path() + "/screenshot0.png";
  write_all(photo, "\x89PNG fake picture bytes");
  const std::string pics = tmp.path() + "/Pictures";
  std::vector<std::string> clipboard;
  DesktopShareSetup setup;
  setup.pictures_dir = pics;
  // The clock stands still, so the shares fall in the same second and their names must clash.
  // 7:05:09 becomes 070509 in the name.
  setup.now_ole = [] { return ole_from_civil(2026, 12, 26, 7, 5, 9); };
  setup.set_clipboard = [&](const std::string& t) {
    clipboard.push_back(t);
    return true;
  };
  DesktopShare share(setup);

  ASSERT_TRUE(share.share_image(photo));
  EXPECT_EQ(share.saved_to(), pics + "/zorvane-20261226-070509.png") << "the folder is made when missing";
  EXPECT_EQ(read_all(share.saved_to()), read_all(photo));
  // The text already holds the link, so it goes to the clipboard unchanged.
  ASSERT_TRUE(share.share_to(ShareApp::twitter, photo, "I scored 1200 https://x.invalid/z", "https://x.invalid/z"));
  EXPECT_EQ(share.saved_to(), pics + "/zorvane-20261226-070509-2.png") << "the first copy is kept";
  ASSERT_TRUE(share.share_to(ShareApp::weibo, photo, "I scored 1200", "https://x.invalid/z"));
  // Three shares but two entries: share_image() has no text and leaves the clipboard untouched.
  EXPECT_EQ(clipboard, (std::vector<std::string>{"I scored 1200 https://x.invalid/z", "I scored 1200 https://x.invalid/z"}))
      << "the link is added once, only where the text lacks it";

  EXPECT_FALSE(share.share_image(tmp.path() + "/screenshot1.png")) << "a missing photo";
  // The earlier path is cleared, so a caller cannot take an old picture for the result of the
  // failed share.
  EXPECT_EQ(share.saved_to(), "");
  EXPECT_FALSE(share.share_to(ShareApp::twitter, tmp.path() + "/none.png", "t", "u"));
  EXPECT_EQ(clipboard.size(), 2u) << "a failed share leaves the clipboard alone";
  EXPECT_FALSE(share.message_box("Zorvane", "no box")) << "no message box was given";
}

TEST(DesktopShare, AFolderThatRefusesTheFileIsAFailureNotASuccess) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  TempDir tmp;
  const std::string photo = tmp.path() + "/shot.png";
  write_all(photo, "png");
  // The folder exists but may only be read and entered, so the failure has to come from writing
  // the picture and not from making the folder. Root ignores these permission bits, hence the skip
  // above.
  const std::string locked = tmp.path() + "/locked";
  ASSERT_TRUE(ensure_dir(locked));
  ::chmod(locked.c_str(), 0500);
  DesktopShare share({locked, nullptr, nullptr, nullptr});
  EXPECT_FALSE(share.share_image(photo));
  EXPECT_EQ(share.saved_to(), "");
}

TEST(PhotoStem, NamesTheLocalDateTime) {
  EXPECT_EQ(photo_stem(ole_from_civil(2000, 2, 29, 23, 59, 59)), "zorvane-20000229-235959");
  // Single digits are padded with zeros, which keeps the date and time at a fixed width.
  EXPECT_EQ(photo_stem(ole_from_civil(2026, 1, 1, 0, 0, 0)), "zorvane-20260101-000000");
  EXPECT_EQ(photo_stem(1e300), "zorvane-19700101-000000") << "a clock out of range still names a file";
}

TEST(FileNotifications, PendingRemindersOutliveTheProcessAndDueOnesAreDeliveredAtStart) {
  TempDir tmp;
  const std::string file = tmp.path() + "/reminders.ini";
  // Times count in days, so an hour is 1/24.
  const double day0 = ole_from_civil(2026, 12, 26, 12, 0, 0), hour = 1.0 / 24;
  {
    // The service lives only inside this block, as it would in one run of the program. The next
    // block gets a new object, which can know these reminders only from the file.
    FileNotifications n(file, day0);
    // An id of 0 asks the service to pick one.
    EXPECT_TRUE(n.schedule(0, day0 + 3 * hour, "Zorvane", "The gift\nis ready", "skip"));
    EXPECT_TRUE(n.schedule(0, day0 + 5 * hour, "Zorvane", "Later", "other"));
    auto pending = n.list();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_NE(pending[0].id, pending[1].id) << "the service numbers them apart";
    EXPECT_EQ(pending[0].text, "The gift is ready") << "kept on one line";
    EXPECT_TRUE(n.take_delivered().empty());
  }
  {
    // At four hours the first reminder is an hour overdue and the second an hour away, so one is
    // delivered and the other stays listed.
    FileNotifications n(file, day0 + 4 * hour);
    auto delivered = n.take_delivered();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].data, "skip");
    EXPECT_EQ(delivered[0].title, "Zorvane");
    ASSERT_EQ(n.list().size(), 1u);
    EXPECT_EQ(n.list()[0].data, "other");
    // The cancel has to reach the file too, since the object below reads its state from there.
    n.cancel(n.list()[0].id);
    EXPECT_TRUE(n.list().empty());
  }
  // By ten hours both fire times have passed, so an entry left behind by either reminder would be
  // delivered here.
  FileNotifications again(file, day0 + 10 * hour);
  EXPECT_TRUE(again.take_delivered().empty()) << "a delivered or cancelled reminder never comes back";
  EXPECT_TRUE(again.list().empty());
}

TEST(FileNotifications, ADamagedFileLosesOnlyTheDamagedEntries) {
  TempDir tmp;
  const std::string file = tmp.path() + "/reminders.ini";
  const double now = ole_from_civil(2026, 12, 26, 12, 0, 0);
  write_all(file,
             "garbage line\n[reminder1]\nid=1\nfire=nan\n[reminder2]\nid=2\nfire=" + format_real(now + 1) +
                 "\ndata=skip\n[reminder3]\nid=-4\nfire=1\n[reminder9]\nid=2\nfire=5\n[other]\nid=7\nfire=1\n"
                 "\x01\x02\xff\xfe\n");
  // Only reminder2 survives: reminder1 has no usable time, reminder3 a negative id, reminder9 an
  // id already taken, and [other] is not a reminder section.
  FileNotifications n(file, now);
  ASSERT_EQ(n.list().size(), 1u);
  EXPECT_EQ(n.list()[0].id, 2);
  // The repeated id 2 had a time far in the past, so accepting it would have delivered it here.
  EXPECT_TRUE(n.take_delivered().empty());
  EXPECT_TRUE(n.schedule(2, now + 2, "t", "x", "skip")) << "a taken id gets a new one";
  EXPECT_EQ(n.list()[1].id, 3);

  // Built from a count because text made from a plain literal would end at its first zero byte.
  write_all(file, std::string(4096, '\0'));
  FileNotifications binary(file, now);
  EXPECT_TRUE(binary.list().empty());
  EXPECT_TRUE(binary.schedule(0, now + 1, "t", "x", "skip")) << "the file is rewritten whole";
  // Read back through a new object, so the count comes from the file and not from memory.
  EXPECT_EQ(FileNotifications(file, now).list().size(), 1u);

  FileNotifications nowhere(tmp.path() + "/missing/folder/reminders.ini", now);
  EXPECT_FALSE(nowhere.schedule(0, now + 1, "t", "x", "skip")) << "a reminder that cannot be kept is refused";
  // The refused reminder must not stay in memory either, or it would be listed and then be lost at
  // exit.
  EXPECT_TRUE(nowhere.list().empty());
}

TEST(ServiceChoice, TheConfigurationPicksEachServiceAndNoneStaysSelectable) {
  TempDir tmp;
  const std::string assets = tmp.path() + "/assets", data = tmp.path() + "/data";
  ASSERT_TRUE(ensure_dir(assets + "/config") && ensure_dir(data));
  // The configuration in the assets is the base and the data folder's settings replace it key by
  // key: adverts is absent there and so stays "house".
  write_all(assets + "/config/zorvane.ini", "[services]\nadverts = house\nshare = desktop\nnotifications = file\n");
  write_all(data + "/settings.ini", "[services]\nshare = none\nnotifications = carrier-pigeon\n");
  ServiceChoice c = load_service_choice(assets, data);
  EXPECT_EQ(c.adverts, "house");
  EXPECT_EQ(c.share, "none") << "the data folder's settings win";
  // An unknown name is passed on as written; it is make_platform_services() that turns it down.
  EXPECT_EQ(c.notifications, "carrier-pigeon");
  // Neither file names this service, so this is the default.
  EXPECT_EQ(c.games, "none");

  DesktopServicesSetup setup;
  setup.data_dir = data;
  std::vector<std::string> problems;
  PlatformServices s = make_platform_services(c, setup, &problems);
  // Each service is present even when switched off, so the code using them need not check for
  // null.
  ASSERT_TRUE(s.adverts && s.games && s.share && s.notifications && s.store);
  EXPECT_NE(dynamic_cast<HouseAdverts*>(s.adverts.get()), nullptr);
  EXPECT_NE(dynamic_cast<UnavailableShare*>(s.share.get()), nullptr);
  EXPECT_NE(dynamic_cast<UnavailableNotifications*>(s.notifications.get()), nullptr);
  // Only the unknown name is reported. "none" is a proper choice and gives an unavailable share
  // without a complaint.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("carrier-pigeon"), std::string::npos);

  c.notifications = "file";
  // The list of problems is optional, and a null pointer is accepted.
  s = make_platform_services(c, setup, nullptr);
  EXPECT_NE(dynamic_cast<FileNotifications*>(s.notifications.get()), nullptr);
}

TEST(ServiceChoice, TheShippedConfigurationGivesADesktopPlayerTheDesktopServices) {
  // Reads the assets in the source tree, so changing one of these services in the shipped
  // configuration means changing this test too.
  ServiceChoice c = load_service_choice(ZV_SOURCE_DIR "/assets", "");
  EXPECT_EQ(c.adverts, "house");
  EXPECT_EQ(c.share, "desktop");
  EXPECT_EQ(c.notifications, "file");
}
