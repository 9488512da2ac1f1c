#pragma once
// The string tables of content/l10n: one file per language, <locale>.json, English (en.json) first
// and the others in the order of their file names. Every key of a table is one of English's, which
// holds every text; a table lacking a key shows the English text there. Throws ContentError.
#include "engine/l10n/StringTable.h"

#include <filesystem>
#include <vector>

namespace game {

std::vector<engine::StringTable> loadStringTables(const std::filesystem::path& folder);

} // namespace game
