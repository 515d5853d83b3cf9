#pragma once
// Per-frame costs for --bench: mean, median, 99th percentile and worst, in ms.
#include <string>
#include <vector>

namespace zv {

class FrameStats {
 public:
  void add(double ms) { samples_.push_back(ms); }
  std::string summary(const std::string& label) const;

 private:
  std::vector<double> samples_;
};

}  // namespace zv
