/*
 * Feeds samples to the Vorbis encoder in small blocks and collects the finished Ogg pages in
 * memory. Data passes from analysis blocks to packets to pages, and the loop runs until the page
 * marked as the stream's last has been appended.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "Encoders.h"
#include "Score.h"

namespace soundgen {

namespace {

// A page only points into the stream's own storage, so its bytes are copied before the next call
// on that stream.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encodeOgg(const std::vector<float>& pcm, int serial, float quality) {
  std::vector<uint8_t> out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kSampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  // Vorbis requires these three header packets first and in this order. The flush below forces
  // them out, so the audio starts on a fresh page.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) appendPage(out, page);

  const size_t kBlock = 1024;
  size_t done = 0;
  bool ended = false;
  while (!ended) {
    // 2500 samples go in as 1024, 1024 and 452; the next round finds 0 left and signals the end.
    size_t n = std::min(kBlock, pcm.size() - done);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) buffer[0][i] = pcm[done + i];
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    }
    // One write may complete no block or several, so everything ready is drained before more
    // samples are fed.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) {
          appendPage(out, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
  }

  // The block and the analysis state rely on the info structure, so it is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace soundgen
