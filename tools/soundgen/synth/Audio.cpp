/*
 * Sums one buffer into another at an offset; silence fills any gap that growth leaves.
 */
#include "Audio.h"

namespace snd {

void mixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

}  // namespace snd
