/*
 * Runs one LAME session over the whole sound: configure, encode, flush, then write the tag over
 * the frame reserved for it. A failure at any step gives an empty result, and the encoder is
 * closed on each path once it exists.
 */
#include <lame/lame.h>

#include <algorithm>

#include "Encoders.h"
#include "Score.h"

namespace soundgen {

std::vector<uint8_t> encodeMp3(const std::vector<float>& pcm) {
  std::vector<uint8_t> out;
  lame_t lame = lame_init();
  if (!lame) return out;
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 96);
  lame_set_quality(lame, 2);
  lame_set_bWriteVbrTag(lame, 1);
  // The settings take effect here, so they must all be made before this call.
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return out;
  }
  // LAME's own bound for one call: 1.25 x samples + 7200 bytes.
  std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
  int n = lame_encode_buffer_ieee_float(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), buffer.data(),
                                        static_cast<int>(buffer.size()));
  bool ok = n >= 0;
  if (ok) {
    out.assign(buffer.begin(), buffer.begin() + n);
    // Frames still held inside the encoder come out now. The buffer is reused, which is fine
    // because the first bytes are already copied and it holds at least 7200.
    int tail = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    ok = tail >= 0;
    if (ok) out.insert(out.end(), buffer.begin(), buffer.begin() + tail);
  }
  // The first frame was left empty for the tag that holds the delay and padding.
  if (ok) {
    // Asked for after the flush, when the final length and padding are known.
    size_t tag = lame_get_lametag_frame(lame, buffer.data(), buffer.size());
    ok = tag > 0 && tag <= out.size();
    if (ok) std::copy(buffer.begin(), buffer.begin() + static_cast<long>(tag), out.begin());
  }
  if (!ok) out.clear();
  lame_close(lame);
  return out;
}

}  // namespace soundgen
