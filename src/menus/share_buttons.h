#pragma once
// The gallery's row of share buttons (layer 2). Each hands the focused photo to the
// platform's sharing service: as an image, or, for the two social apps, as an image
// with a line about the last score and the game's store address. Where the service
// keeps a copy the player can find, a message says where it went.
#include <string>

#include "core/button.h"

namespace zv {

// What the five buttons share (not an object type of its own).
struct share_button : bt_mother {
  std::string photo;  // the file to share
  double width = 686, height = 80;  // the area the share sheet points from
  std::string txt0, txt1, txt2;  // of the two social apps

  void create() override;
  void reload_texts() override;
  void action() override;
  virtual void share() = 0;

 protected:
  void share_image();
  // Image, text and link to one app; on failure the app's message in a message box.
  void share_to_app(int app, const std::string& text);
  void tell_where_saved(const std::string& where);
};

struct bt_share_wx : share_button {
  ZV_OBJECT(bt_share_wx, share_button)
  void share() override {}  // none of its own
};

// In region CN: to the app of kind 2 with the score and no address; elsewhere it saves.
struct bt_share_wb : share_button {
  ZV_OBJECT(bt_share_wb, share_button)
  void share() override;
};

struct bt_share_fb : share_button {
  ZV_OBJECT(bt_share_fb, share_button)
  void share() override { share_image(); }
};

struct bt_share_tw : share_button {
  ZV_OBJECT(bt_share_tw, share_button)
  void share() override;
};

struct bt_share_save : share_button {
  ZV_OBJECT(bt_share_save, share_button)
  void share() override { share_image(); }
};

// The five buttons in a row centred on (x, y), 100 units apart.
void create_share_buttons(World& w, double x, double y);
void destroy_share_buttons(World& w);
// Every share button shares `file` from now on.
void set_share_photo(World& w, const std::string& file);

}  // namespace zv
