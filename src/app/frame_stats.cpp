#include "app/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace zv {

std::string FrameStats::summary(const std::string& label) const {
  if (samples_.empty()) return label + ": no frames\n";
  std::vector<double> s = samples_;
  std::sort(s.begin(), s.end());
  auto at = [&](double q) { return s[std::min(s.size() - 1, static_cast<size_t>(q * (s.size() - 1) + 0.5))]; };
  double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s: mean %.3f ms, p50 %.3f ms, p99 %.3f ms, max %.3f ms over %zu frames\n",
                label.c_str(), mean, at(0.5), at(0.99), s.back(), s.size());
  return buf;
}

}  // namespace zv
