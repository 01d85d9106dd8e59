#pragma once
// PNG images decoded to RGBA by stb_image, after a look at the chunks: stb allocates what a chunk
// claims before reading it, so a damaged file claiming gigabytes would take that much memory;
// such a file is refused instead. Free the pixels with stbi_image_free.
#include <cstddef>
#include <string>

/// The pixels of PNG bytes, four channels; null with the reason in failure.
unsigned char* DecodePng(const unsigned char* bytes, std::size_t size, int& width, int& height,
                         std::string& failure);
/// The same for the file at path.
unsigned char* LoadPng(const std::string& path, int& width, int& height, std::string& failure);
/// Only the size of the image at path, with the same checks of the file and its chunks but
/// without decoding the pixels: false with the reason in failure.
bool ReadPngSize(const std::string& path, int& width, int& height, std::string& failure);
