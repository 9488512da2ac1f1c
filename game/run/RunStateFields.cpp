#include "game/run/RunStateFields.h"

#include "game/pickups/itemAbsorb.h"
#include "game/run/GameControll.h"
#include "game/runner/CameraShake.h"
#include "game/runner/Controller.h"
#include "game/services/AudiosManager.h"

#include <charconv>
#include <cmath>
#include <string>

namespace game {

namespace {

bool parseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        return false;
    }
    return true;
}

template <class T>
bool parseNumber(std::string_view text, T& out) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return false; // a NaN distance never ends a run
    }
    out = value;
    return true;
}

RunStateField field(std::string name, float& value) {
    return {std::move(name), [&value] { return nlohmann::json(value); },
            [&value](std::string_view text) { return parseNumber(text, value); }};
}

RunStateField field(std::string name, int& value) {
    return {std::move(name), [&value] { return nlohmann::json(value); },
            [&value](std::string_view text) { return parseNumber(text, value); }};
}

RunStateField field(std::string name, bool& value) {
    return {std::move(name), [&value] { return nlohmann::json(value); },
            [&value](std::string_view text) { return parseBool(text, value); }};
}

std::vector<RunStateField> buildTable() {
    using C = Controller;
    using G = GameControll;
    return {
        field("Controller.speed", C::speed),
        field("Controller.Distance", C::Distance),
        field("Controller.jumpHeight", C::jumpHeight),
        field("Controller.iDie", C::iDie),
        field("Controller.iJump", C::iJump),
        field("Controller.iRoll", C::iRoll),
        field("Controller.iFly", C::iFly),
        field("Controller.iPlane", C::iPlane),
        field("Controller.iMagnet", C::iMagnet),
        field("Controller.doubleJump", C::doubleJump),
        field("Controller.zombieFollow", C::zombieFollow),
        field("Controller.coinIsVisible", C::coinIsVisible),
        field("Controller.cF", C::cF),
        field("Controller.pl", C::pl),
        field("Controller.cM", C::cM),
        field("Controller.cJ", C::cJ),
        field("Controller.rollTime", C::rollTime),
        field("Controller.magnetTime", C::magnetTime),
        field("Controller.flyTime", C::flyTime),
        field("Controller.doubleCoinTime", C::doubleCoinTime),
        field("Controller.doubleJumpTime", C::doubleJumpTime),
        field("GameControll.coin", G::coin),
        field("GameControll.pause", G::pause),
        field("GameControll.SaveMe", G::SaveMe),
        field("GameControll.loadS", G::loadS),
        field("itemAbsorb.doubleCoin", itemAbsorb::doubleCoin),
        field("itemAbsorb.cointimer", itemAbsorb::cointimer),
        field("itemAbsorb.getPotato", itemAbsorb::getPotato),
    };
}

} // namespace

const std::vector<RunStateField>& runStateFields() {
    static const std::vector<RunStateField> table = buildTable();
    return table;
}

const RunStateField* findRunStateField(std::string_view name) {
    for (const auto& f : runStateFields()) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

void restoreFirstRunState() {
    Controller::speed = 0;
    Controller::Distance = 0;
    Controller::jumpHeight = 10;
    Controller::iRoll = Controller::iFly = Controller::iPlane = Controller::iDie = false;
    Controller::iJump = Controller::iMagnet = Controller::doubleJump = Controller::coinIsVisible = false;
    Controller::zombieFollow = true;
    Controller::rollTime = Controller::pl = Controller::cF = Controller::cJ = Controller::cM = 0;
    Controller::doubleCoinTime = Controller::flyTime = Controller::doubleJumpTime = Controller::magnetTime = 0;
    GameControll::coin = 0;
    GameControll::pause = GameControll::SaveMe = GameControll::loadS = false;
    itemAbsorb::doubleCoin = itemAbsorb::getPotato = false;
    itemAbsorb::cointimer = 0;
    AudiosManager::instance = nullptr;
    CameraShake::_transform = nullptr;
    CameraShake::_elapsed = CameraShake::_time = CameraShake::_power = 0;
    CameraShake::percentComplete = 1;
    CameraShake::_mode = ShakeMode::XYZ;
    CameraShake::originalPosition = glm::vec3(0.0f);
}

} // namespace game
