#pragma once
// The photo gallery (layer 2): the death photo in the middle with the two boss photos
// beside it, swiped sideways; the photo nearest the centre is shown large and is the
// one the share buttons share. The photos are not screen widgets: they hide the
// widgets while the gallery is open and draw nothing once it is closed, keeping
// their places for the next time.
#include <string>

#include "core/button.h"

namespace zv {

constexpr double kGalleryRise = 95;     // the photos stand this far above the room's middle
constexpr double kPhotoSpacing = 301;   // between neighbouring photos
constexpr double kFocusedScale = 0.6;
constexpr double kSmallScale = 0.4;
constexpr double kFocusReach = 150;     // a photo this close to the centre takes the focus

// What the three photos share (not an object type of its own).
struct photo_widget : GameObject {
  std::string photo;  // its file in the data folder
  int picture = -1;

  void create() override;
  void step() override;  // gone once the next run has its plane
  void destroyed() override;
  bool focused() const;
  bool in_gallery() const;
  // The focus rule and the photo itself, in its frame when focused.
  void draw_in_gallery();
};

// The death photo; it also drives the swiping and draws the gallery's title.
struct ui_photo0 : photo_widget {
  ZV_OBJECT(ui_photo0, photo_widget)
  double left = 0, right = 0;  // swipe limits
  double xxx = 0;              // the finger's last x
  double ttt = 0, ccc = 0;     // title colour cycle: ccc 0 yellow, 1 orange
  std::string txt0;

  void create() override;
  void reload_texts() override;
  void draw() override;
  void swipe();
};

// The photo of the last odd-numbered boss, left of the death photo.
struct ui_photo1 : photo_widget {
  ZV_OBJECT(ui_photo1, photo_widget)
  void create() override;
  void draw() override { draw_in_gallery(); }
};

// The photo of the last even-numbered boss, right of the death photo.
struct ui_photo2 : photo_widget {
  ZV_OBJECT(ui_photo2, photo_widget)
  void create() override;
  void draw() override { draw_in_gallery(); }
};

// Closes the gallery; brings the five share buttons with it.
struct bt_back_photo : bt_mother {
  ZV_OBJECT(bt_back_photo, bt_mother)
  void create() override;
  void action() override;
};

}  // namespace zv
