/*
 * Passes a signal through four parallel combs, averages them, and smears the result through two
 * allpasses in series. The delay lines keep their contents between the two passes, which is what
 * carries the end of the loop into its beginning.
 */
#include "Room.h"

#include <array>
#include <cstddef>

namespace soundgen {

namespace {

// Feedback comb with a damped loop, as in the classic parallel-comb room.
class Comb {
 public:
  explicit Comb(size_t length) : m_line(length, 0.0f) {}
  float tick(float in) {
    float out = m_line[m_at];
    // The weights add up to 1, so this low-pass only dulls the highs. With the 0.8 feedback the
    // loop gain stays below 1 and the echo dies away.
    m_store = out * 0.75f + m_store * 0.25f;
    m_line[m_at] = in + m_store * 0.8f;
    if (++m_at == m_line.size()) m_at = 0;
    return out;
  }

 private:
  std::vector<float> m_line;
  size_t m_at = 0;
  float m_store = 0;
};

class Allpass {
 public:
  explicit Allpass(size_t length) : m_line(length, 0.0f) {}
  float tick(float in) {
    float delayed = m_line[m_at];
    float out = delayed - in;
    m_line[m_at] = in + delayed * 0.5f;
    if (++m_at == m_line.size()) m_at = 0;
    return out;
  }

 private:
  std::vector<float> m_line;
  size_t m_at = 0;
};

}  // namespace

std::vector<float> loopedRoom(const std::vector<float>& send) {
  // Lengths are in samples, about 32 to 37 ms, and all differ so that the echoes do not pile up on
  // one period.
  std::array<Comb, 4> combs{Comb(1557), Comb(1617), Comb(1491), Comb(1422)};
  std::array<Allpass, 2> allpasses{Allpass(556), Allpass(441)};
  std::vector<float> out(send.size(), 0.0f);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < send.size(); ++i) {
      float v = 0;
      for (Comb& c : combs) v += c.tick(send[i]);
      v *= 0.25f;
      for (Allpass& a : allpasses) v = a.tick(v);
      if (pass == 1) out[i] = v;
    }
  }
  return out;
}

}  // namespace soundgen
