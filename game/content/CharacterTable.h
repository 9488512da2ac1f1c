#pragma once
// The fifteen characters of the shop (content/characters.json): name, price in gold, the colours
// of the runner's parts and the accessories each one wears. Character N is entry N - 1. Read and
// checked once at start; a fault stops the start with one line naming the file, the character and
// the problem ("content/characters.json: character 3: colors.shirt: not a colour #rrggbb").
#include "game/look/Character.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class CharacterTable {
public:
    static constexpr int kCount = 15;

    // Throws ContentError.
    static CharacterTable load(const std::filesystem::path& file);
    // The built-in look of a runner nobody has dressed yet: character 1's colours.
    static const Character& fallback();

    // `number` 1..15; anything else is character 1.
    const Character& character(int number) const;
    int size() const { return static_cast<int>(characters_.size()); }
    // Every character's skin picture, in the table's order: what the model library must hold.
    std::vector<std::string> skinPictures() const;

    // The name of character `number`'s skin in the model library: "skins/character-3".
    static std::string skinName(int number) { return "skins/character-" + std::to_string(number); }

    // "10 000": the price with its thousands apart; "" for a free character.
    static std::string priceLabel(int price);

private:
    std::vector<Character> characters_;
};

} // namespace game
