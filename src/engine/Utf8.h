#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The length of the well-formed UTF-8 sequence that starts `text` and the character it stands for;
// length 0 when it starts with none (a stray byte, an overlong form, a surrogate, a value past
// U+10FFFF, or nothing at all).
std::size_t Utf8Sequence(std::string_view text, std::uint32_t& code);

// Whether all of `text` is well-formed UTF-8.
bool ValidUtf8(std::string_view text);

}  // namespace engine
