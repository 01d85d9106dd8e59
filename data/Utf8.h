#pragma once
// Well-formed UTF-8, as the JSON parser accepts it: no overlong forms, no surrogates, nothing
// past U+10FFFF. One decoder, so that what a save writes and what a load accepts never differ.
#include <cstddef>
#include <cstdint>
#include <string>

/// Decodes the sequence at text[at]: its length in bytes and its code point, or 0 when the bytes
/// there are not one well-formed sequence.
std::size_t DecodeUtf8(const std::string& text, std::size_t at, std::uint32_t& code);

/// True when the whole text is well-formed UTF-8.
bool IsUtf8(const std::string& text);
