#pragma once
// A Draw that puts nothing on a screen yet measures texts as another Draw does, for
// frames nobody looks at: layout that reads text sizes comes out as it would on screen.
#include <string>

#include "engine/recording_draw.h"

namespace zv {

class MeasuringDraw : public NullDraw {
 public:
  explicit MeasuringDraw(Draw& measure) : measure_(measure) {}
  double text_width(const std::string& s, int font) override { return measure_.text_width(s, font); }
  double text_height(const std::string& s, int font) override { return measure_.text_height(s, font); }

 private:
  Draw& measure_;
};

}  // namespace zv
