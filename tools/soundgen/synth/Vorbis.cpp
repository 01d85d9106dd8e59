/*
 * Encodes audio to Ogg Vorbis in memory and decodes such files back to float samples, through
 * libvorbis and libvorbisfile. The encoder feeds samples in chunks and after each one drains what
 * is ready: blocks become packets, packets become pages, and pages are appended to the output.
 * Decoding pulls runs of samples until the stream ends. Failure shows as an empty result; only the
 * decoder also sets a message.
 */
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "Codec.h"

namespace snd {
namespace {

// Copies the page at once, since its pointers refer to memory that the stream reuses.
void append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encodeVorbis(const Audio& a, float quality) {
  std::vector<uint8_t> out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, a.channelCount(), kRate, quality) != 0) {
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
  ogg_stream_init(&stream, 0x43524954);  // a fixed serial: the same bytes on every run

  ogg_packet header;
  ogg_packet commentHeader;
  ogg_packet codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // Flushing closes the page after the headers, because Vorbis requires audio to begin on a fresh
  // one.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

  const size_t chunk = 4096;
  // Takes one more pass than the samples need: 5000 frames go in as 4096, 904 and then 0.
  for (size_t at = 0;; at += chunk) {
    const size_t n = at < a.frames() ? std::min(chunk, a.frames() - at) : 0;
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (int c = 0; c < a.channelCount(); ++c)
        for (size_t i = 0; i < n; ++i) buffer[c][i] = a.channels[static_cast<size_t>(c)][at + i];
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // 0 marks the end of the stream
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // The null packet leaves delivery to the bitrate calls below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(out, page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

  // The vorbis_info goes last because the coder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

Audio decodeVorbis(const std::filesystem::path& path, std::string& error) {
  OggVorbis_File file;
  if (ov_fopen(path.string().c_str(), &file) != 0) {
    error = path.string() + " is not an Ogg Vorbis file";
    return {};
  }
  const vorbis_info* info = ov_info(&file, -1);
  // Nothing here resamples, so any other rate is refused.
  if (info == nullptr || info->rate != kRate || info->channels < 1) {
    ov_clear(&file);
    error = path.string() + " is not 44100 Hz Vorbis";
    return {};
  }
  Audio a(info->channels, 0);
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n == 0) break;
    // Any negative code, even for a gap in the data, discards the samples already read and rejects
    // the file.
    if (n < 0) {
      ov_clear(&file);
      error = path.string() + " has a damaged Vorbis stream";
      return {};
    }
    for (int c = 0; c < info->channels; ++c) a.channels[static_cast<size_t>(c)].insert(a.channels[static_cast<size_t>(c)].end(), pcm[c], pcm[c] + n);
  }
  ov_clear(&file);
  return a;
}

}  // namespace snd
