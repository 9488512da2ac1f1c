#pragma once
// The startup scene's own step: starts the manager, reads the final answers (language, terms,
// tracking, age) and then loads the menu.
#include "engine/core/Component.h"
#include "game/startup/DialogResult.h"

#include <string>
#include <vector>

namespace Overture {

class OVT_Manager;

class OVT_Scene : public engine::Component {
public:
    void AllDialogsComplete(const std::vector<std::shared_ptr<const DialogResult>>& answers);
    void SingleDialogClosed(const DialogResult& result);
    void EndOfProcess();

    OVT_Manager* ovtManager = nullptr;
    bool termsAccepted = false;
    bool personalizedAds = false;
    std::string currentLanguage;
    int age = 0;

private:
    void onStart() override;
    void Log(const std::string& txt);
};

} // namespace Overture
