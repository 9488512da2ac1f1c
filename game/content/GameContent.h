#pragma once
// Everything the game reads from its content folder, read and checked once at start, beside the
// settings and before any window opens: the track's segments, the rigs and their clips, the
// sounds, the startup flow's records, the string tables, and the pickup kinds' table (which is code, checked here with
// the rest). Nothing is read later: the world takes its content from here (contentOf(world), LoadedContent.h).
//
// The first fault stops the load with one ContentError line, "FILE:LINE: problem" for a segment
// file and "FILE: problem" for the others; the program prints it and exits with status 1.
#include "engine/l10n/StringTable.h"
#include "game/content/CharacterTable.h"
#include "game/content/RigLibrary.h"
#include "game/content/SoundLibrary.h"
#include "game/startup/FlowRecords.h"
#include "game/track/SegmentLibrary.h"

#include <filesystem>

namespace game {

struct GameContent {
    std::filesystem::path folder;             // shaders are still read from here, by the renderer
    SegmentLibrary segments;                  // segments/*.seg
    RigLibrary rigs;                          // rigs/*.json
    SoundLibrary sounds;                      // sounds/*.wav
    Overture::FlowRecords flows;              // flows/*.json
    std::vector<engine::StringTable> strings; // l10n/*.json, English first
    CharacterTable characters;                // characters.json: the shop's characters and their looks
    // Models and textures (models/): their library and its load step join here, and the pickup
    // kinds' check then also asks it for every kind's model and icon.

    // Reads the whole content folder; throws ContentError.
    static GameContent load(const std::filesystem::path& folder);
};

} // namespace game
