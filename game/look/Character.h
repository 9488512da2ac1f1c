#pragma once
// One character of the shop as the look draws it and the shop sells it: its name, its price in gold,
// the colours of the runner's parts, the accessories it wears and its skin. The content reads the
// fifteen of them (game/content/CharacterTable); the look dresses the runner in one
// (game/look/CharacterLook).
#include <glm/glm.hpp>

#include <string>

namespace game {

struct Character {
    std::string name;
    int price = 0;
    glm::vec4 skin{1}, hair{1}, shirt{1}, trousers{1}, shoes{1};
    glm::vec4 accent{1}; // the cap, the glasses' frame
    // The accessories worn: the cap with its brim (`kruk`), the glasses, the long hair piece.
    bool kruk = false, cap = false, glasses = false, hairPiece = false;
    std::string skinPicture; // the picture of the model library the runner is painted with ("skins/character-3")
};

} // namespace game
