// The PNG decoding the textures are loaded with, on damaged files: each gives no image and a reason,
// never a crash, a sanitizer report or a huge allocation.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <string>

#include "graphics/PngFile.h"

namespace {

TEST(PngDecode, DamagedFilesGiveNoImageAndAReason) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason = nullptr;
  };
  const Case cases[] = {
      // An empty first data chunk, which had the decoder copy into a buffer not yet made.
      {"an empty first data chunk",
       std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x01\x80\x00\x00\x00\x48"
                   "\x08\x06\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00IDATx^\x03(\x00\xb8,"
                   "\x93\xfe\xcd\xfa\xa5\x19~gp\xcfsU",
                   60)},
      // A data chunk claiming 1.7 GB, which the decoder allocated before reading.
      {"a chunk claiming 1.7 GB",
       std::string("\x89PNG\r\n\x1a\n"                  // signature
                   "\x00\x00\x00\x0dIHDR"                // header chunk
                   "\x00\x00\x01\x80\x00\x00\x00\x48\x08\x06\x00\x00\x00"
                   "\x00\x00\x00\x00"                    // its checksum
                   "\x69\x00\x19\x2fIDAT-^cd@",          // 1761614127 bytes claimed
                   46),
       "its \"IDAT\" chunk claims 1761614127 bytes where the file has 1 left"},
      // The same with the chunk cut off before its data: the length alone made the decoder
      // allocate.
      {"a chunk cut off after its length",
       std::string("\x89PNG\r\n\x1a\n"
                   "\x00\x00\x00\x0dIHDR"
                   "\x00\x00\x04\x00\x00\x00\x00\x48\x08\x06\x00\x00\x00"
                   "\x00\x91\x59\x00"
                   "\x68\x87\x22\x82\x49\x44\x41\x54\x78\x89\x5e",
                   44),
       "its \"IDAT\" chunk claims 1753686658 bytes where the file has 0 left"},
      // A header whose four check bytes are cut off: the walk over the chunks must stop there.
      {"a chunk cut off in its check bytes",
       std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dNG\r\n\x00\x48\x89\x44", 20) +
           std::string(21, '\0')},
      {"the signature only", std::string("\x89PNG\r\n\x1a\n", 8)},
      {"no PNG at all", "these are not pixels"},
  };
  for (const Case& c : cases) {
    int width = 0;
    int height = 0;
    std::string failure;
    stbi_uc* pixels = DecodePng(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                c.bytes.size(), width, height, failure);
    EXPECT_EQ(pixels, nullptr) << c.what;
    if (pixels) stbi_image_free(pixels);
    EXPECT_FALSE(failure.empty()) << c.what;
    if (c.reason) {
      EXPECT_EQ(failure, c.reason) << c.what;
    }
  }
}

}  // namespace
