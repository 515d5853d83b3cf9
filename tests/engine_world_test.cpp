// The frame order, identity, kinds, activation and screens of the runtime.
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "engine_fixture.h"

using namespace zvtest;

namespace {

// Starts each test with an empty log, because the log outlives a single test, and with one 10 x 10
// sprite whose id is kept in `box`. Tests that need further types install them and then replace
// `world`, since types must be known before a world is made.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_test_types();
    event_log().clear();
    world = std::make_unique<World>(7);
    Sprite s = solid_sprite("s_box", 10, 10);
    SpriteBank bank;
    box = bank.add(s);
    world->set_sprites(bank);
  }
  void frame(const InputFrame& in = {}) { world->run_frame(in, draw); }
  std::unique_ptr<World> world;
  RecordingDraw draw;
  int box = -1;
};

// Creates one t_mother during its first step. The base step runs first, so its own log entry comes
// before anything the newcomer does, and the tag is set straight after creation so that the
// newcomer's entries read "new".
struct spawner : t_mother {
  ZV_OBJECT(spawner, t_mother)
  bool spawned = false;
  void step() override {
    t_mother::step();
    if (!spawned) {
      spawned = true;
      world().create<t_mother>(0, 0)->tag = "new";
    }
  }
};

// The same trick from the draw event: one newcomer, tagged "late", made while the draw phase is
// under way.
struct draw_spawner : t_mother {
  ZV_OBJECT(draw_spawner, t_mother)
  bool spawned = false;
  void draw() override {
    t_mother::draw();
    if (!spawned) {
      spawned = true;
      world().create<t_mother>(0, 0)->tag = "late";
    }
  }
};

}  // namespace

TEST_F(WorldTest, FrameRunsStepsThenDrawsAndNewcomersStepNextFrame) {
  TypeRegistry::get().install({&spawner::desc, &draw_spawner::desc});
  world = std::make_unique<World>(7);
  world->create<spawner>(0, 0)->tag = "a";
  world->create<draw_spawner>(0, 0)->tag = "b";
  frame();
  // Created in a step: no step this frame, but drawn in the same frame.
  // Created in a draw: first drawn next frame.
  EXPECT_EQ(event_log(), (std::vector<std::string>{"a:step", "b:step", "a:draw", "b:draw", "new:draw"}));
  // Emptied so that the second frame is checked alone. By then both newcomers take part fully,
  // "new" ahead of "late" because it was created earlier.
  event_log().clear();
  frame();
  EXPECT_EQ(event_log(),
            (std::vector<std::string>{"a:step", "b:step", "new:step", "late:step", "a:draw", "b:draw", "new:draw",
                                      "late:draw"}));
}

TEST_F(WorldTest, DrawOrderIsHigherDepthFirstThenCreationOrder) {
  auto* a = world->create<t_mother>(0, 0);
  auto* b = world->create<t_mother>(0, 0);
  auto* c = world->create<t_mother>(0, 0);
  a->tag = "a";
  b->tag = "b";
  c->tag = "c";
  // Larger depths are drawn first, so -100 ends up above the two at 5, which keep their creation
  // order. Steps ignore depth, and "a" still steps first.
  a->depth = -100;  // on top
  b->depth = 5;
  c->depth = 5;
  frame();
  EXPECT_EQ(event_log(), (std::vector<std::string>{"a:step", "b:step", "c:step", "b:draw", "c:draw", "a:draw"}));
}

TEST_F(WorldTest, DestructionEventRunsOnceAndIdsAreNeverReused) {
  auto* a = world->create<t_mother>(0, 0);
  InstanceId id = a->id();
  // Destroys the same instance three times, through its own method and through the world; the
  // repeats must do nothing. `a` can still be read below because its memory is freed at the frame
  // end, so it must not be touched after frame().
  a->destroy();
  a->destroy();
  world->destroy(a);
  EXPECT_EQ(a->destroyed_count, 1);
  EXPECT_EQ(world->find<t_mother>(id), nullptr) << "gone at once, although freed at the frame end";
  EXPECT_EQ(world->count<t_mother>(), 0);
  frame();
  auto* b = world->create<t_mother>(0, 0);
  // By now the old instance has been freed, so a larger id shows that freeing does not give the
  // number back. A stored id therefore can't come to mean a different instance.
  EXPECT_GT(b->id(), id);
  EXPECT_EQ(world->find<t_mother>(id), nullptr);
}

TEST_F(WorldTest, DeactivatedInstancesKeepFieldsButVanishFromQueriesAndEvents) {
  auto* c = world->create<t_child>(0, 0);
  c->tag = "c";
  c->x = 42;
  auto* o = world->create<t_other>(0, 0);
  InstanceId id = c->id();
  // The t_child goes too because it derives from t_mother, while the t_other is outside that
  // branch and stays active.
  world->deactivate<t_mother>();  // a type and its kinds
  EXPECT_EQ(world->find<t_child>(id), nullptr);
  EXPECT_EQ(world->count<t_mother>(), 0);
  EXPECT_NE(world->find<t_other>(o->id()), nullptr);
  frame();
  EXPECT_TRUE(event_log().empty());
  world->activate_all();
  ASSERT_NE(world->find<t_child>(id), nullptr);
  EXPECT_EQ(world->find<t_child>(id)->x, 42);
}

TEST_F(WorldTest, KindQueriesFollowTheTypeTree) {
  world->create<t_mother>(0, 0);
  world->create<t_child>(0, 0);
  world->create<t_child>(0, 0);
  world->create<t_grandchild>(0, 0);
  world->create<t_other>(0, 0);
  // Each count covers the type and everything derived from it: t_child is 2 + 1 grandchild = 3,
  // t_mother adds its own one for 4, and Instance adds the t_other for 5.
  struct Row {
    const char* type;
    int count;
  } rows[] = {{"t_mother", 4}, {"t_child", 3}, {"t_grandchild", 1}, {"t_other", 1}, {"Instance", 5}};
  for (const Row& r : rows) {
    const TypeDesc* t = TypeRegistry::get().find(r.type);
    ASSERT_NE(t, nullptr) << r.type;
    EXPECT_EQ(world->count_of(*t), r.count) << r.type;
  }
  EXPECT_EQ(world->count<t_child>(), 3);
  int seen = 0;
  // The grandchild is visited as a t_child as well, which makes 3 and not 2.
  world->each<t_child>([&](t_child& c) { seen += c.is_kind_of(t_mother::desc) ? 1 : 0; });
  EXPECT_EQ(seen, 3);
  EXPECT_FALSE(world->first<t_other>()->is_kind_of(t_mother::desc));
  EXPECT_TRUE(t_mother::desc.includes(t_grandchild::desc));
  EXPECT_FALSE(t_grandchild::desc.includes(t_mother::desc));
  // first<> is the oldest instance of the kinds
  EXPECT_EQ(world->first<t_mother>()->type().name, std::string("t_mother"));
}

TEST_F(WorldTest, ScreenChangeKeepsPersistentAndSilentlyDropsTheRest) {
  int starts = 0;
  // Entering room_a also creates a t_other that is not persistent, so the later count of zero
  // shows that instances made by the room itself are dropped too.
  world->set_rooms({{"room_a", 852, 1136, [&](World& w) { ++starts; w.create<t_other>(0, 0); }},
                    {"room_b", 852, 1136, [&](World& w) { ++starts; }}});
  world->start_room(0);
  auto* keep = world->create<t_mother>(0, 0);
  keep->persistent = true;
  keep->tag = "keep";
  auto* drop = world->create<t_child>(0, 0);
  drop->tag = "drop";
  InstanceId keep_id = keep->id(), drop_id = drop->id();
  // Merely asks for the change; the current room and its instances stay in place until the frame
  // has finished.
  world->goto_room(1);
  EXPECT_EQ(world->room(), 0) << "the change waits for the end of the frame";
  frame();
  EXPECT_EQ(world->room(), 1);
  EXPECT_EQ(world->room_name(), "room_b");
  EXPECT_NE(world->find<t_mother>(keep_id), nullptr);
  EXPECT_EQ(world->find<t_mother>(drop_id), nullptr);
  EXPECT_EQ(world->count<t_other>(), 0);
  // Dropping an instance on a screen change is not a destruction: its destroyed event must not
  // run, unlike with destroy().
  for (const auto& e : event_log()) EXPECT_EQ(e.find(":destroyed"), std::string::npos) << e;
  world->restart_room();
  frame();
  // One start of room_a and two of room_b, the second from the restart.
  EXPECT_EQ(starts, 3);
}

TEST_F(WorldTest, TouchEventsHitInstancesUnderTheTouchThenGlobalStateIsReadable) {
  auto* a = world->create<t_mother>(100, 100);
  a->sprite = box;
  a->tag = "a";
  auto* b = world->create<t_mother>(300, 100);
  b->sprite = box;
  b->tag = "b";
  InputTracker in;
  // The box at (100, 100) has its origin in the centre and reaches about 5 each way, so (102, 98)
  // hits "a" and is far from "b" at x 300.
  in.touch(TouchAction::down, 2, 102, 98);
  in.touch(TouchAction::up, 2, 102, 98);  // down and up within one frame
  frame(in.next_frame());
  // The touch events come first in the log, ahead of the steps, and the 2 at the end is the touch
  // number read from event_touch().
  EXPECT_EQ(event_log()[0], "a:pressed2");
  EXPECT_EQ(event_log()[1], "a:released2");
  EXPECT_TRUE(world->touch(2).pressed);
  EXPECT_TRUE(world->touch(2).held);
  EXPECT_TRUE(world->touch(2).released);
  // A quick tap still counts as held for its one frame; the next frame clears it.
  frame(in.next_frame());
  EXPECT_FALSE(world->touch(2).held);
  EXPECT_FALSE(world->touch(2).pressed);
}

TEST_F(WorldTest, ParticleSystemsGoWithTheirOwner) {
  auto* owner = world->create<t_mother>(0, 0);
  auto* keeper = world->create<t_mother>(0, 0);
  keeper->persistent = true;
  int h1 = world->particle_system_create(-60, owner->id());
  int h2 = world->particle_system_create(-60, keeper->id());
  ASSERT_NE(world->particle_system(h1), nullptr);
  // Freezing hides the owner from find(), yet it still exists. Cleaning up particle systems must
  // tell a frozen owner from a destroyed one.
  world->deactivate<t_mother>();
  frame();
  EXPECT_NE(world->particle_system(h1), nullptr) << "a frozen owner keeps its particles";
  world->activate_all();
  owner->destroy();
  frame();
  EXPECT_EQ(world->particle_system(h1), nullptr);
  // A room may have no start function. start_room acts at once, so no frame is needed before the
  // check.
  world->set_rooms({{"r", 852, 1136, nullptr}});
  world->start_room(0);
  EXPECT_NE(world->particle_system(h2), nullptr) << "a persistent owner survives the screen change";
}

// Destroys a particle system from inside the draw phase. It doesn't call the base draw, so it logs
// no draw entry.
struct system_killer : t_mother {
  ZV_OBJECT(system_killer, t_mother)
  int victim = -1;
  void draw() override { world().particle_system_destroy(victim); }
};

TEST_F(WorldTest, ASystemDestroyedWhileDrawingVanishesAtOnceAndIsFreedAtTheFrameEnd) {
  TypeRegistry::get().install({&system_killer::desc});
  world = std::make_unique<World>(7);
  auto* owner = world->create<t_mother>(0, 0);
  int h = world->particle_system_create(-60, owner->id());
  ParticleType t;
  // A life of 50 lasts well past the single frame run here, so the particles can't be missing just
  // because they expired.
  t.life_min = t.life_max = 50;
  ParticleSystem* sys = world->particle_system(h);
  int type = sys->add_type(t);
  sys->emit(type, 10, 10, 5, world->rng());
  auto* killer = world->create<system_killer>(0, 0);
  killer->victim = h;
  killer->depth = 10;  // drawn before the system, which the draw phase has already listed
  frame();
  EXPECT_EQ(draw.count("rect"), 0) << "its particles vanish in the frame it goes";
  EXPECT_EQ(world->particle_system(h), nullptr);
  EXPECT_EQ(world->particle_system_count(), 0);
  // The owner still lives, so the system went because of the explicit call and not along with its
  // owner.
  EXPECT_TRUE(owner->alive());
}

TEST_F(WorldTest, TypesCanBeCreatedByNameOnlyWhenTheTableKnowsThem) {
  // A type entry is what lets create_by_name make a t_child. An unknown name gives null instead of
  // failing.
  TypeRegistry::get().install_entries({type_entry<t_child>()});
  world = std::make_unique<World>(7);
  Instance* c = world->create_by_name("t_child", 5, 6);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->is_kind_of(t_mother::desc));
  EXPECT_EQ(c->x, 5);
  EXPECT_EQ(world->create_by_name("t_not_written_yet", 0, 0), nullptr);
}

TEST(Random, SameSeedSameSequenceAndInclusiveBounds) {
  Random a(123), b(123), c(124);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    double va = a.random(10), vb = b.random(10);
    EXPECT_EQ(va, vb);
    // One differing draw in 100 is enough, as two seeds may agree now and then.
    differs |= va != c.random(10);
  }
  EXPECT_TRUE(differs);
  bool seen_low = false, seen_high = false;
  // irandom(3) includes its upper bound, giving 0 to 3, while random(2) stays below 2. With 2000
  // draws over four values, missing either end is practically impossible.
  for (int i = 0; i < 2000; ++i) {
    long v = a.irandom(3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    seen_low |= v == 0;
    seen_high |= v == 3;
    double r = a.random(2);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 2);
    int pick = a.choose({4, 5, 6});
    ASSERT_TRUE(pick == 4 || pick == 5 || pick == 6);
  }
  EXPECT_TRUE(seen_low && seen_high);
}

TEST_F(WorldTest, BeforeDrawRunsAfterEveryStepAndTheMotionAndBeforeAnyDrawing) {
  t_mother* m = world->create<t_mother>(0, 0);
  m->sprite = box;
  m->set_hspeed(5);
  // Logs x between the phases: the step has run and hspeed 5 has already moved x from 0 to 5. The
  // cast to int keeps the text at "5" without decimals.
  world->before_draw = [&] { event_log().push_back("before draw at x " + std::to_string(static_cast<int>(m->x))); };
  frame();
  EXPECT_EQ(event_log(), (std::vector<std::string>{"m:step", "before draw at x 5", "m:draw"}));
}
