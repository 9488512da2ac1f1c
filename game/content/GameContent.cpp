#include "game/content/GameContent.h"

#include "game/PickupKinds.h"
#include "game/content/ContentError.h"
#include "game/content/StringTables.h"
#include "game/startup/StartupFlows.h"

#include <stdexcept>

namespace game {

namespace {

SegmentLibrary loadSegments(const std::filesystem::path& folder) {
    try {
        return SegmentLibrary::load(folder);
    } catch (const std::runtime_error& e) {
        throw ContentError(e.what()); // already "FILE:LINE: problem"
    }
}

// The records, with the two flows the game shows: at start and in the menu's review.
Overture::FlowRecords loadFlows(const std::filesystem::path& folder) {
    try {
        Overture::FlowRecords flows = Overture::FlowRecords::load(folder);
        for (std::string_view name : {Overture::StartupFlows::kStartupFlow, Overture::StartupFlows::kReviewMenu})
            if (!flows.flow(name)) throw ContentError(folder, "no flow record named " + std::string(name));
        return flows;
    } catch (const Overture::FlowRecordError& e) {
        throw ContentError(e.what()); // already "FILE: record 'NAME': problem"
    }
}

// The table is code, so a fault in it is the program's; it is still reported like a file's, by
// the file that holds it, so that it never starts a game with a kind it cannot show or count.
void checkKinds() {
    if (auto problem = checkPickupKinds(PickupKinds::kAll)) throw ContentError("game/PickupKinds.h", *problem);
}

} // namespace

GameContent GameContent::load(const std::filesystem::path& folder) {
    checkKinds();
    GameContent content{folder,
                        loadSegments(folder / "segments"),
                        RigLibrary::load(folder / "rigs"),
                        SoundLibrary::load(folder / "sounds"),
                        loadFlows(folder / "flows"),
                        loadStringTables(folder / "l10n"),
                        CharacterTable::load(folder / "characters.json")};
    // The models and textures (models/) load here, last, and the kinds' check then also asks them
    // for every kind's model and icon.
    return content;
}

} // namespace game
