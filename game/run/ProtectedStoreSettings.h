#pragma once
// The three settings of the protected store (the "protectedStore" section of the settings file).
// Fixed for good once released: other values find none of the players' entries.
#include <array>
#include <cstdint>
#include <string>

namespace game {

struct ProtectedStoreSettings {
    std::string secretKey;           // appended to every key before hashing
    std::array<std::uint8_t, 8> key; // DES key
    std::array<std::uint8_t, 8> iv;  // DES-CBC initialisation vector
};

} // namespace game
