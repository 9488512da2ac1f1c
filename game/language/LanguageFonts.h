#pragma once
// The game's font table: which font draws which language. Most use the UI's default font (DejaVu
// Sans with Droid Sans Fallback); Japanese and Simplified Chinese get Noto Sans CJK in their own
// regional forms (the fallback font draws Japanese kanji in their Chinese forms), with DejaVu Sans
// behind it for anything the CJK face lacks. The files come from Debian font packages and are
// found at run time and opened once, when a label first shows the language: finding and opening a
// CJK collection takes some milliseconds and megabytes, which a start in another language need not
// spend. A run's labels show the language its menu already showed, so its loading opens none.
#include "engine/core/System.h"
#include "game/language/LanguageController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Log;
class World;
} // namespace engine

namespace Overture {

class LanguageFonts : public engine::System {
public:
    // The fonts of the languages the localisation ships, each opened at its first use.
    explicit LanguageFonts(engine::Log& log);

    // The font files of a language, in the order tried; empty: the UI's default font.
    static std::vector<std::string> fontFiles(const std::string& locale);

    // One entry per shipped language, in the localisation's order.
    std::vector<LanguageWithFont> table() const;

    // Once a scene has been built: the fonts no label of it uses are closed until shown again, so
    // that the language question's or the language screen's collections do not stay open in play.
    void onInput(engine::World& world) override;

private:
    std::map<std::string, std::shared_ptr<engine::Font>> fonts_;
    std::uint64_t scenesSeen_ = 0;
};

// The scene's language controller with the game's font table, made first so that it starts before
// the responders of the scene.
LanguageController& addLanguageController(engine::World& world);

} // namespace Overture
