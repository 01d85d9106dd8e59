#pragma once
// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF. The one decoder of
// the game: the level files' checks refuse text it refuses, and typed text keeps only what it
// decodes, so a save never writes what a load would not accept.
#include <cstddef>
#include <cstdint>
#include <string>

/// Decodes the sequence at text[at]: its length in bytes and its code point, or 0 when the bytes
/// there are not one well-formed sequence.
std::size_t DecodeUtf8(const std::string& text, std::size_t at, std::uint32_t& code);

/// True when the whole text is well-formed UTF-8.
bool IsUtf8(const std::string& text);
