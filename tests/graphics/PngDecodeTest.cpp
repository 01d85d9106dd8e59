// The PNG decoder the textures are loaded with, on damaged files: each gives no image and a reason,
// never a crash or a sanitizer report.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <string>

namespace {

TEST(PngDecode, DamagedFilesGiveNoImageAndAReason) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      // An empty first data chunk, which had the decoder copy into a buffer not yet made.
      {"an empty first data chunk",
       std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x01\x80\x00\x00\x00\x48"
                   "\x08\x06\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00IDATx^\x03(\x00\xb8,"
                   "\x93\xfe\xcd\xfa\xa5\x19~gp\xcfsU",
                   60)},
      {"the signature only", std::string("\x89PNG\r\n\x1a\n", 8)},
      {"no PNG at all", "these are not pixels"},
  };
  for (const Case& c : cases) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(c.bytes.data()),
                              static_cast<int>(c.bytes.size()), &width, &height, &channels, 4);
    EXPECT_EQ(pixels, nullptr) << c.what;
    if (pixels) stbi_image_free(pixels);
    EXPECT_NE(stbi_failure_reason(), nullptr) << c.what;
  }
}

}  // namespace
