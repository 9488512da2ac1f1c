#pragma once
// The interstitial's ad-unit identifier, from the "ads" object of the build's settings file
// ("interstitialId"), into GameControll::interstitialId. Throws std::runtime_error with one line
// naming the file and the place of the fault.
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

void loadAdSettings(const std::filesystem::path& file);
// `fileName` only names the source in error messages.
void parseAdSettings(std::string_view json, const std::string& fileName);

} // namespace game
