#pragma once
// The assembled game world showing a flow of the test's own records in the startup scene, with
// what is on screen and the player's answers as one call each.
#include "engine/core/DeviceCalendar.h"
#include "engine/net/Browser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/StartupScene.h"
#include "game/startup/FlowRecords.h"
#include "game/startup/OVT_AgeGate.h"
#include "game/startup/OVT_Dialog.h"
#include "game/startup/OVT_FlowMenu.h"
#include "game/startup/OVT_LanguageSelect.h"
#include "game/startup/OVT_Manager.h"
#include "game/startup/OVT_Scene.h"
#include "game/startup/OVT_Switch.h"
#include "tests/game/run/RunTestWorld.h"

#include <string>
#include <vector>

namespace Overture::testing {

class FlowWorld : public game::testing::RunTestWorld {
public:
    // `records`: the inside of a records file's list; `flow`: the one the scene shows.
    // `setUp` changes the manager's settings as the scene is built, before its start steps.
    FlowWorld(const std::string& records, std::string flow, std::function<void(OVT_Manager&)> setUp = {})
        : records_(FlowRecords::parse("{\"records\": [" + records + "]}", "test.json")) {
        log.emplace(world.log());
        world.registerScene("flowtest", 9, [this, flow, setUp](engine::World& w) {
            game::buildStartupScene(w, records_.flow(flow));
            if (setUp) setUp(*w.findComponent<OVT_Manager>(true));
        });
    }

    // The date the game sees from now on, the age gate's included.
    void setToday(std::chrono::year_month_day date) { world.system<engine::DeviceCalendar>()->setToday(date); }

    void start() {
        world.loadScene("flowtest");
        frames(2);
    }

    // The record names of the views on screen, oldest first (a dialog opened from a menu lies above it).
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const auto& object : world.objects()) {
            if (!object->activeInHierarchy()) continue;
            if (auto* v = object->getComponent<OVT_Dialog>(); v && v->desc) names.push_back(v->desc->name);
            if (auto* v = object->getComponent<OVT_AgeGate>(); v && v->desc) names.push_back(v->desc->name);
            if (auto* v = object->getComponent<OVT_LanguageSelect>(); v && v->desc) names.push_back(v->desc->name);
            if (auto* v = object->getComponent<OVT_FlowMenu>(); v && v->flow) names.push_back(v->flow->name);
        }
        return names;
    }
    template <class View>
    View& top() const {
        View* found = nullptr;
        for (const auto& object : world.objects())
            if (auto* v = object->getComponent<View>(); v && object->activeInHierarchy()) found = v;
        EXPECT_TRUE(found) << "no view of that kind on screen";
        return *found;
    }

    void accept() { press(*top<OVT_Dialog>().acceptButton); }
    void deny() { press(*top<OVT_Dialog>().denyButton); }
    void close(bool switchOn) {
        if (switchOn) top<OVT_Dialog>().toggleButton->toggle->setIsOn(true);
        press(*top<OVT_Dialog>().closeButton);
    }
    void age(std::chrono::year_month_day birth) {
        top<OVT_AgeGate>().ChooseDate(birth);
        press(*top<OVT_AgeGate>().acceptButton);
    }
    void language(const std::string& code) {
        top<OVT_LanguageSelect>().childClick(code);
        frames(1);
    }
    void menuItem(const std::string& item) { press(*world.findByName("menu_" + item)->getComponent<engine::Button>()); }
    void menuAccept() { press(*top<OVT_FlowMenu>().acceptButton); }
    void menuDeny() { press(*top<OVT_FlowMenu>().denyButton); }

    OVT_Manager& manager() const { return *world.findComponent<OVT_Manager>(true); }
    OVT_Scene& scene() const { return *world.findComponent<OVT_Scene>(true); }
    // The answers as the startup scene logs them: each as it is given, and all of them at the end
    // (in flow order when restored). They outlive the scene, which goes on to the menu.
    std::vector<std::string> answers() const {
        std::vector<std::string> texts;
        for (const std::string& line : log->lines)
            if (line.starts_with("Dialog closed ")) texts.push_back(line.substr(14));
        return texts;
    }
    std::vector<std::string> completed() const {
        auto from = std::find(log->lines.begin(), log->lines.end(), "Dialogs complete");
        return from == log->lines.end() ? std::vector<std::string>{}
                                        : std::vector<std::string>(from + 1, log->lines.end());
    }

    std::optional<engine::LogCapture> log;

private:
    void press(engine::Button& button) {
        button.click();
        frames(1);
    }

    FlowRecords records_;
};

} // namespace Overture::testing
