#pragma once
// The runtime every object lives in: instances and their types, the frame, screens,
// the view, touches, contact queries and particle systems.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/collision.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/random.h"
#include "engine/sprite.h"

namespace zv {

class ParticleSystem;

// A screen: its size and what sets it up (usually: create its controller).
struct RoomDef {
  std::string name;
  double width = 852, height = 1136;
  std::function<void(World&)> start;
};

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- instances ----
  template <class T>
  T* create(double x, double y) {
    auto owned = std::make_unique<T>();
    T* inst = owned.get();
    adopt(std::move(owned), x, y);
    inst->create();
    after_event(inst);
    return inst;
  }
  // Creates a type known only by name; null when the type table has no such type
  // (an object whose code has not been written yet is simply not created).
  Instance* create_by_name(const std::string& type_name, double x, double y);
  void destroy(Instance* inst);

  template <class T>
  T* find(InstanceId id) const {
    Instance* inst = find_any(id);
    return inst && inst->is_kind_of(T::desc) ? static_cast<T*>(inst) : nullptr;
  }
  bool exists(InstanceId id) const { return find_any(id) != nullptr; }
  // True while `p` is one of this world's live instances. Safe on a pointer whose
  // instance has been freed: it is compared, never followed (for tests and tools).
  bool holds_alive(const Instance* p) const {
    for (const auto& q : all_)
      if (q.get() == p) return q->alive_;
    return false;
  }

  // Every live, active instance of T and its kinds.
  template <class T, class F>
  void each(F&& f) {
    for (int t = T::desc.index; t <= T::desc.last; ++t) {
      auto& list = by_type_[static_cast<size_t>(t)];
      for (size_t i = 0, n = list.size(); i < n; ++i) {
        Instance* inst = list[i];
        if (inst->alive_ && inst->active_) f(*static_cast<T*>(inst));
      }
    }
  }
  template <class T>
  int count() const {
    int n = 0;
    for (int t = T::desc.index; t <= T::desc.last; ++t)
      for (const Instance* inst : by_type_[static_cast<size_t>(t)]) n += inst->alive_ && inst->active_;
    return n;
  }
  template <class T>
  T* first() const {
    Instance* best = nullptr;
    for (int t = T::desc.index; t <= T::desc.last; ++t)
      for (Instance* inst : by_type_[static_cast<size_t>(t)])
        if (inst->alive_ && inst->active_ && (!best || inst->id_ < best->id_)) best = inst;
    return static_cast<T*>(best);
  }
  int count_of(const TypeDesc& t) const;
  int live_count() const;

  // ---- activation ----
  template <class T>
  void deactivate() { set_active(T::desc, false); }
  template <class T>
  void activate() { set_active(T::desc, true); }
  void activate_all();
  // The same for a type known only by its descriptor.
  void set_active_of(const TypeDesc& t, bool on) { set_active(t, on); }

  // ---- contact queries (the lowest-id touching instance of T, or null) ----
  template <class T>
  T* collision_point(double x, double y, bool exact, const Instance* not_me = nullptr) {
    return static_cast<T*>(query(T::desc, QueryShape::at_point(x, y), exact, not_me));
  }
  template <class T>
  T* collision_circle(double x, double y, double r, bool exact, const Instance* not_me = nullptr) {
    return static_cast<T*>(query(T::desc, QueryShape::in_circle(x, y, r), exact, not_me));
  }
  template <class T>
  T* collision_rectangle(double x1, double y1, double x2, double y2, bool exact, const Instance* not_me = nullptr) {
    return static_cast<T*>(query(T::desc, QueryShape::in_rect(x1, y1, x2, y2), exact, not_me));
  }
  template <class T>
  T* collision_line(double x1, double y1, double x2, double y2, bool exact, const Instance* not_me = nullptr) {
    return static_cast<T*>(query(T::desc, QueryShape::on_line(x1, y1, x2, y2), exact, not_me));
  }
  // `self`'s outline placed at (x, y) against T.
  template <class T>
  T* instance_place(const Instance& self, double x, double y, bool exact = false) {
    return static_cast<T*>(query(T::desc, QueryShape::outline_of(self, x, y), exact, &self));
  }
  // True when `self` placed at (x, y) touches no solid instance.
  bool place_free(const Instance& self, double x, double y);
  Instance* query(const TypeDesc& type, const QueryShape& shape, bool exact, const Instance* not_me);
  void query_all(const TypeDesc& type, const QueryShape& shape, bool exact, const Instance* not_me,
                 std::vector<Instance*>& out);
  // Tells the contact grids that an instance was moved from outside its own events.
  void moved(Instance* inst) { after_event(inst); }

  // ---- the frame ----
  void run_frame(const InputFrame& input, Draw& draw);
  // Runs once a frame after the steps and the motion, before anything is drawn: the
  // picture on the screen is still the one the player saw last.
  std::function<void()> before_draw;
  // What the last frame cost: steps, motion and freeing (logic), and drawing.
  double last_logic_ms() const { return logic_ms_; }
  double last_draw_ms() const { return draw_ms_; }
  long frame() const { return frame_; }
  const InputFrame& input() const { return input_; }
  const TouchPoint& touch(int i) const { return input_.touch(i); }
  const KeyState& key(Key k) const { return input_.key(k); }
  int event_touch() const { return event_touch_; }  // during pressed()/released()
  Draw& draw() { return *draw_; }                    // valid during the draw phase and events
  void set_draw(Draw& d) { draw_ = &d; }

  // ---- screens ----
  void set_rooms(std::vector<RoomDef> rooms) { rooms_ = std::move(rooms); }
  void start_room(int room);   // at once (start-up)
  void goto_room(int room) { pending_room_ = room; }  // at the end of this frame
  void restart_room() { pending_room_ = room_; }
  int room() const { return room_; }
  const std::string& room_name() const;
  int room_by_name(const std::string& name) const;
  double room_width() const { return room_w_; }
  double room_height() const { return room_h_; }

  // ---- view, frame rate, shake ----
  ViewRect view;                 // rest position and size in room units
  double shake_x = 0, shake_y = 0;
  ViewRect visible_view() const { return {view.x + shake_x, view.y + shake_y, view.w, view.h}; }
  int port_w = 720, port_h = 1280;  // the display in pixels
  int room_speed = 30;

  // ---- shared services ----
  Random& rng() { return rng_; }
  const Random& rng() const { return rng_; }
  SpriteBank& sprites() { return sprites_; }
  const SpriteBank& sprites() const { return sprites_; }
  void set_sprites(SpriteBank bank) { sprites_ = std::move(bank); invalidate_contacts(); }
  // An opaque pointer to whatever the game keeps beside the world.
  void set_context(void* c) { context_ = c; }
  void* context() const { return context_; }

  // ---- particle systems (owned by an instance: they go when it goes) ----
  int particle_system_create(double depth, InstanceId owner);
  ParticleSystem* particle_system(int handle);
  void particle_system_destroy(int handle);
  int particle_system_count() const;

  // Every instance in creation order (dead ones until the end of the frame).
  template <class F>
  void each_instance(F&& f) const {
    for (const auto& p : all_)
      if (p->alive_) f(*p);
  }

 private:
  void adopt(std::unique_ptr<Instance> inst, double x, double y);
  void renumber();
  Instance* find_any(InstanceId id) const;
  Instance* find_live(InstanceId id) const;  // active or not
  void set_active(const TypeDesc& t, bool on);
  void after_event(Instance* inst);
  void invalidate_contacts();
  ContactIndex& index_for(const TypeDesc& t);
  void touch_events();
  void draw_phase();
  void end_of_frame();
  void free_dead();
  void change_room(int room);

  struct OwnedSystem;
  OwnedSystem* find_system(int handle) const;

  std::vector<std::unique_ptr<Instance>> all_;  // creation order = id order
  std::vector<std::vector<Instance*>> by_type_;
  std::vector<std::unique_ptr<ContactIndex>> indexes_;
  std::vector<std::unique_ptr<OwnedSystem>> systems_;
  InstanceId next_id_ = 1;
  int type_generation_ = 0;
  bool any_dead_ = false;
  bool any_dead_system_ = false;

  Random rng_;
  SpriteBank sprites_;
  InputFrame input_;
  Draw* draw_ = nullptr;
  void* context_ = nullptr;
  std::vector<RoomDef> rooms_;
  int room_ = -1, pending_room_ = -1;
  double room_w_ = 852, room_h_ = 1136;
  long frame_ = 0;
  int event_touch_ = -1;
  int next_system_ = 1;
  double logic_ms_ = 0, draw_ms_ = 0;
};

}  // namespace zv
