// The reminder notification: trg_push schedules one three hours ahead, trg_repush
// withdraws the game's pending reminders when a notification is delivered, twice; the
// gift box's wait schedules one and start-up sets up the withdrawal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot.h"
#include "core/language.h"
#include "core/rooms.h"
#include "game_fixture.h"
#include "menus/gift_box.h"
#include "menus/reminders.h"

using namespace zv;

namespace {

// An in-memory notification service takes the place of the system's, so the tests can read what
// the game has pending and decide when a delivery happens. The Reminders fixture installs it in
// the game's services. Tests then create trg_push or trg_repush, or press the gift row, and run
// frames, since these objects act in their steps. `deliver()` only queues a notification; the game
// learns of it when it next calls `take_delivered()`.
struct MemoryNotifications : NotificationService {
  std::vector<Notification> pending, delivered;
  int next = 1;
  bool schedule(int id, double fire, const std::string& title, const std::string& text,
                const std::string& data) override {
    // A positive id is kept, as with 50 below; zero or less takes the next number, counting from
    // 1.
    pending.push_back({id > 0 ? id : next++, fire, title, text, data});
    return true;
  }
  std::vector<Notification> list() const override { return pending; }
  void cancel(int id) override {
    // Erasing shifts the rest down, so `i--` steps back and the loop's `++i` lands on the element
    // that moved in. At index 0 the unsigned value wraps and the increment brings it back to 0.
    for (size_t i = 0; i < pending.size(); ++i)
      if (pending[i].id == id) pending.erase(pending.begin() + static_cast<long>(i--));
  }
  std::vector<Notification> take_delivered() override {
    std::vector<Notification> out;
    // The swap empties the queue, so each delivery is reported once.
    out.swap(delivered);
    return out;
  }
  // Touches only `delivered`, so any drop in `pending` comes from the game's own cancels.
  void deliver() { delivered.push_back({999, 0, "Zorvane", "", "skip"}); }
};

struct Reminders {
  GameFixture f;
  MemoryNotifications* n = nullptr;
  Reminders() {
    choose_game_language(f.game);
    auto s = std::make_unique<MemoryNotifications>();
    // Taken before the move, which leaves `s` null. The services own the object; `n` only observes
    // it.
    n = s.get();
    f.services.notifications = std::move(s);
  }
};

}  // namespace

TEST(Reminders, TwoPushesLeaveTwoRemindersThatTheNextDeliveryWithdrawsLeavingOtherData) {
  Reminders r;
  World& w = *r.f.world;
  const double now = r.f.device.now();
  w.create<trg_push>(0, 0);
  r.f.frames(1);
  w.create<trg_push>(0, 0);
  r.f.frames(1);
  EXPECT_EQ(w.count<trg_push>(), 0) << "each goes on its first step";
  ASSERT_EQ(r.n->pending.size(), 2u);
  for (const Notification& p : r.n->pending) {
    EXPECT_EQ(p.title, "Zorvane");
    EXPECT_EQ(p.data, "skip");
    EXPECT_EQ(p.text, r.f.game.text("ui_board_blue_text", "text2"));
    EXPECT_FALSE(p.text.empty());
    // Times are in days: 3.0 / 24 is 0.125 day. The two seconds of tolerance cover the frame
    // between `now` and the second push.
    EXPECT_NEAR(p.fire_ole, now + 3.0 / 24, 2.0 / 86400) << "three hours ahead";
  }
  r.n->schedule(50, now + 1, "Other", "not ours", "news");

  auto* repush = w.create<trg_repush>(0, 0);
  r.f.frames(3);
  EXPECT_EQ(r.n->pending.size(), 3u) << "nothing is withdrawn before a delivery";
  r.n->deliver();
  r.f.frames(1);
  ASSERT_EQ(r.n->pending.size(), 1u);
  EXPECT_EQ(r.n->pending[0].data, "news") << "a reminder with other data is never withdrawn";
  EXPECT_TRUE(w.holds_alive(repush));

  w.create<trg_push>(0, 0);
  r.f.frames(1);
  r.n->deliver();
  r.f.frames(1);
  EXPECT_EQ(r.n->pending.size(), 1u) << "the second delivery withdraws too";
  EXPECT_FALSE(w.holds_alive(repush)) << "and is its last";
  w.create<trg_push>(0, 0);
  r.f.frames(1);
  r.n->deliver();
  r.f.frames(1);
  // The two are the "news" reminder and the push just made.
  EXPECT_EQ(r.n->pending.size(), 2u) << "with no trg_repush left, nothing withdraws";
}

TEST(Reminders, OpeningTheGiftBoxSchedulesOneAndStartUpSetsUpTheWithdrawal) {
  Reminders r;
  r.f.world->set_sprites(game_sprites());
  boot_game(r.f.game);
  EXPECT_EQ(r.f.world->count<trg_repush>(), 1);
  // Persistence carries it through room changes, such as the one to room_over below.
  EXPECT_TRUE(r.f.world->first<trg_repush>()->persistent);
  r.f.game.gs.prize = 0;
  r.f.world->start_room(room_over);
  r.f.frames(1);
  ui_board_blue_text* row = r.f.world->first<ui_board_blue_text>();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->ready());
  row->pressed();
  r.f.frames(2);
  ASSERT_EQ(r.n->pending.size(), 1u);
  EXPECT_EQ(r.n->pending[0].data, "skip");
}
