/*
 * Deletes the shown key, then every startup flow item's stored answer; without that flow only the
 * key goes.
 */
#include "game/startup/StartupFlows.h"

#include "engine/storage/Preferences.h"

namespace Overture {

void StartupFlows::forgetAnswers(engine::Preferences& preferences) const {
    preferences.deleteKey(kShownKey);
    if (auto flow = records.flow(kStartupFlow))
        for (const auto& item : flow->GetFlowItems()) preferences.deleteKey(item->name);
}

} // namespace Overture
