#include "app/frame_stats.h"

#include <algorithm>
#include <cstdio>

namespace zv {

void FrameStats::add(double ms) {
  if (!(ms >= 0)) ms = 0;  // NaN too
  if (bins_.empty()) bins_.assign(kBins, 0);
  ++bins_[std::min(kBins - 1, static_cast<size_t>(ms / kBinMs))];
  ++count_;
  sum_ += ms;
  max_ = std::max(max_, ms);
}

std::string FrameStats::summary(const std::string& label) const {
  if (count_ == 0) return label + ": no frames\n";
  // The sample at rank q * (n - 1), as a sort of every sample would give it, to a bin.
  auto at = [&](double q) {
    uint64_t rank = static_cast<uint64_t>(q * static_cast<double>(count_ - 1) + 0.5), seen = 0;
    for (size_t b = 0; b < bins_.size(); ++b) {
      seen += bins_[b];
      if (seen > rank) return std::min(max_, (static_cast<double>(b) + 0.5) * kBinMs);
    }
    return max_;
  };
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s: mean %.3f ms, p50 %.3f ms, p99 %.3f ms, max %.3f ms over %llu frames\n",
                label.c_str(), sum_ / static_cast<double>(count_), at(0.5), at(0.99), max_,
                static_cast<unsigned long long>(count_));
  return buf;
}

}  // namespace zv
