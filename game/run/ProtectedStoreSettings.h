#pragma once
// The three settings of the protected store, read from the "protectedStore" object of the build's
// settings file. Fixed for good once released: other values find none of the players' entries.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

struct ProtectedStoreSettings {
    std::string secretKey;           // appended to every key before hashing
    std::array<std::uint8_t, 8> key; // DES key
    std::array<std::uint8_t, 8> iv;  // DES-CBC initialisation vector

    // The settings file of the content folder.
    static std::filesystem::path defaultFile();
    // Throws std::runtime_error with one line naming the file and the place of the fault.
    static ProtectedStoreSettings load(const std::filesystem::path& file);
    // `fileName` only names the source in error messages.
    static ProtectedStoreSettings parse(std::string_view json, const std::string& fileName);
};

} // namespace game
