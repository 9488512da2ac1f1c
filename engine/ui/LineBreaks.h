#pragma once
// Where a line of text may break: breakBefore[i] says a line may start with text[i] (one more entry
// than characters). By the Unicode line-breaking rules on the desktop (ICU, LineBreaks.cpp); the
// browser has no line breaker to call, so there the rules the game's texts need are ours
// (LineBreaks.web.cpp): after spaces, between Chinese and Japanese characters, never before closing
// punctuation or small kana, never after opening brackets.
#include <string>
#include <vector>

namespace engine {

std::vector<bool> lineBreaks(const std::u32string& text);

} // namespace engine
