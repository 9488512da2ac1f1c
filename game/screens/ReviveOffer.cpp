/*
 * Writes the stored count of spare lives into the offer's label on every enable, so a reopened
 * offer is current.
 */
#include "game/screens/ReviveOffer.h"

#include "game/look/UiParts.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"

namespace game {

void ReviveOffer::onEnable() {
    if (!livesLeft) return;
    const std::int64_t lives = ProtectedPrefs::GetInt(StorageKeys::Potatos, 0);
    ui::localize(*livesLeft, ui::key("run.lives_left", {lives}));
}

} // namespace game
