#include <lame/lame.h>

#include "Encoders.h"
#include "Synth.h"

std::vector<uint8_t> encodeMp3(const std::vector<int16_t>& pcm) {
  std::vector<uint8_t> out;
  lame_t lame = lame_init();
  if (!lame) return out;
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_set_quality(lame, 5);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return out;
  }
  // LAME's own bound for one call: 1.25 x samples + 7200 bytes.
  std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
  std::vector<short> samples(pcm.begin(), pcm.end());
  int n = lame_encode_buffer(lame, samples.data(), samples.data(), static_cast<int>(samples.size()), buffer.data(),
                             static_cast<int>(buffer.size()));
  if (n >= 0) {
    out.assign(buffer.begin(), buffer.begin() + n);
    int tail = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    if (tail >= 0) out.insert(out.end(), buffer.begin(), buffer.begin() + tail);
    else out.clear();
  } else {
    out.clear();
  }
  lame_close(lame);
  return out;
}
