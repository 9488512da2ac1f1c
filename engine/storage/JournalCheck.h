#pragma once
// Checks a write-ahead journal the way SQLite reads it back, before SQLite does. SQLite replays
// frames up to the first one that fails its checksum and drops the rest without a word (and then
// overwrites them), so a damaged frame in the middle would quietly cost every write after it.
#include <filesystem>
#include <string>

namespace engine {

// Empty when SQLite will read every write of the journal; otherwise what is damaged and what it
// costs ("frame 38 of 97 fails its checksum; the 60 frames from there on cannot be read"). A torn
// last write of a killed process is no damage: nothing written after it is lost.
std::string journalDamage(const std::filesystem::path& journal);

} // namespace engine
