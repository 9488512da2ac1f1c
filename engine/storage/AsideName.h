#pragma once
// Names for files moved out of the way instead of deleted: FILE.damaged-<UTC time>, with a
// number added when that name, or that name with one of `companionSuffixes`, is taken.
#include <filesystem>
#include <initializer_list>

namespace engine {

std::filesystem::path unusedAsideName(const std::filesystem::path& file,
                                      std::initializer_list<const char*> companionSuffixes = {});

} // namespace engine
