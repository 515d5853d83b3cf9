#pragma once
// Per-frame costs for --bench: mean, median, 99th percentile and worst, in ms. Costs
// are counted in bins of 0.01 ms rather than kept one by one, so a session of any
// length takes the same memory; the percentiles are exact to a bin.
#include <cstdint>
#include <string>
#include <vector>

namespace zv {

class FrameStats {
 public:
  static constexpr double kBinMs = 0.01;
  static constexpr size_t kBins = 100000;  // up to 1 s; anything slower counts in the last

  void add(double ms);
  std::string summary(const std::string& label) const;

 private:
  std::vector<uint32_t> bins_;  // allocated with the first frame
  uint64_t count_ = 0;
  double sum_ = 0, max_ = 0;
};

}  // namespace zv
