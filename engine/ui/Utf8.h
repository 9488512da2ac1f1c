#pragma once
// UTF-8 to code points. Malformed bytes (bad lead or continuation bytes, overlong forms,
// surrogates, values above U+10FFFF) each become U+FFFD, so any byte string is safe to show.
#include <string>
#include <string_view>

namespace engine {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace engine
