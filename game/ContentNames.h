#pragma once
// Every name the game's code and content share, in one place: object tags, sound names, scenes
// (name and build index) and animation clips. A name here must match the content that carries it
// (a tag set by a scene builder, a file in content/sounds, a clip in content/rigs). The pickups'
// tags are their kinds' (game/PickupKinds.h): a name here that no kind has stops the build.
#include "game/PickupKinds.h"

#include <array>
#include <string_view>

namespace game {

namespace Tags {

inline constexpr std::string_view Player = "Player";         // the runner
inline constexpr std::string_view MainCamera = "MainCamera"; // the scene's camera
inline constexpr std::string_view Obstracles = "Obstracles"; // obstacles: a hit from the front kills (spelled so)
inline constexpr std::string_view Lava = "Lava";             // lava patches under the lanes
inline constexpr std::string_view Floor = "Floor";           // the walls along the street's edges
inline constexpr std::string_view Coin = PickupKinds::named("Coin").tag;
inline constexpr std::string_view Magnet = PickupKinds::named("Magnet").tag;
inline constexpr std::string_view Fly = PickupKinds::named("Fly").tag; // the flying carpet
inline constexpr std::string_view Plane = PickupKinds::named("Plane").tag;
inline constexpr std::string_view Bots = PickupKinds::named("Bots").tag;     // the double jump
inline constexpr std::string_view Star = PickupKinds::named("Star").tag;     // double coins
inline constexpr std::string_view Potato = PickupKinds::named("Potato").tag; // a spare life
inline constexpr std::string_view GoldPack = PickupKinds::named("GoldPack").tag;

} // namespace Tags

// Layers of scene objects, for what the runner's capsule meets.
namespace Layers {

// Marks on the street (lava): the rays meet them, the runner's capsule runs through them, so a
// patch a little raised over the street for the down ray is no step to climb.
inline constexpr int StreetMark = 8;

} // namespace Layers

// Sound groups of a scene's AudiosManager: content/sounds/<name>.wav (or .ogg).
namespace Sounds {

inline constexpr std::string_view Swipe = "Swipe";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Hit = "Hit";
inline constexpr std::string_view Zomb = "Zomb"; // the chaser appears
inline constexpr std::string_view Cop = "Cop";   // plays the fifth group's clip
inline constexpr std::string_view Coin = PickupKinds::named("Coin").tag;
inline constexpr std::string_view Power = "Power";
inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view Life = "Life";
inline constexpr std::string_view Push = "Push";
inline constexpr std::string_view Click = "Click";   // a button's press
inline constexpr std::string_view Buy = "Buy";       // a purchase paid
inline constexpr std::string_view Refuse = "Refuse"; // a purchase the gold does not cover
inline constexpr std::string_view Music = "Music";   // the looping background

// Every one of them: the content must have them all.
inline constexpr std::array<std::string_view, 14> All = {Swipe, Jump, Hit,  Zomb,  Cop, Coin,   Power,
                                                         Item,  Life, Push, Click, Buy, Refuse, Music};

} // namespace Sounds

struct SceneName {
    std::string_view name;
    int buildIndex;
};

namespace Scenes {

inline constexpr SceneName Menu{"menu", 0};
inline constexpr SceneName Main{"main", 1};       // the run; a restart reloads it by index
inline constexpr SceneName Startup{"startup", 2}; // the startup flow, before the menu

} // namespace Scenes

// Clips of the rigs in content/rigs.
namespace Clips {

inline constexpr std::string_view Mamont = "Mamont";       // mammoth.json: the charging beast
inline constexpr std::string_view ZombieRun = "ZombieRun"; // zombie.json
inline constexpr std::string_view Spin = "Spin";           // coin.json

// runner.json: one clip per animation state, named after it.
namespace Runner {

inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Idle2 = "Idle2";
inline constexpr std::string_view Select = "Select";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view TurnLeft = "TurnLeft";
inline constexpr std::string_view TurnRight = "TurnRight";
inline constexpr std::string_view Roll = "Roll";
inline constexpr std::string_view JumpStart = "JumpStart";
inline constexpr std::string_view JumpStart2 = "JumpStart2";
inline constexpr std::string_view JumpLoop = "JumpLoop";
inline constexpr std::string_view JumpEnd = "JumpEnd";
inline constexpr std::string_view Die = "Die";
inline constexpr std::string_view Lava = "Lava";
inline constexpr std::string_view FlyUp = "FlyUp";
inline constexpr std::string_view Fly = PickupKinds::named("Fly").tag;
inline constexpr std::string_view FlyLeft = "FlyLeft";
inline constexpr std::string_view FlyRight = "FlyRight";
inline constexpr std::string_view PlaneUp = "PlaneUp";
inline constexpr std::string_view Plane = PickupKinds::named("Plane").tag;
inline constexpr std::string_view PlaneLeft = "PlaneLeft";
inline constexpr std::string_view PlaneRight = "PlaneRight";

} // namespace Runner

} // namespace Clips

} // namespace game
