/*
 * Shows a leaderboard in a fixed pool of rows that are built once and refilled for each answer.
 * Open asks the service for scores; when they arrive, show keeps them in entries_, fills or hides
 * the rows and only then makes the panel visible. The build function must therefore have wired
 * rows and emptyNote before an answer arrives. leaderboardViewState reports the same kept entries,
 * not the text on the labels.
 */
#include "game/screens/LeaderboardScreen.h"

#include "engine/core/World.h"
#include "engine/services/LeaderboardService.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/look/UiParts.h"

namespace game {

namespace {

using namespace ui::anchors;
using namespace ui::palette;
constexpr std::string_view kShippedPlayerName = "Player"; // leaderboard.playerName in settings.json
// Row tops are 126 units apart (112 + 14), so the first stands at -330 and the tenth at -330 - 9 *
// 126 = -1464.
constexpr float kRowHeight = 112, kRowGap = 14, kRowWidth = 960, kFirstRowTop = -330;

} // namespace

void LeaderboardScreen::Open(const std::string& leaderboardId) {
    auto* board = world().system<engine::LeaderboardService>();
    if (!board) return;
    // The answer may come after the screen is gone, so the callback holds a Ref and checks it
    // instead of capturing `this`.
    engine::Ref<LeaderboardScreen> self(this);
    board->loadTopScores(leaderboardId, kRows, [self](std::vector<engine::LeaderboardEntry> entries) {
        if (LeaderboardScreen* alive = self.get()) alive->show(std::move(entries));
    });
}

void LeaderboardScreen::Close() { object().setActive(false); }

void LeaderboardScreen::show(std::vector<engine::LeaderboardEntry> entries) {
    // A longer answer is cut to the rows there are, so entries() never lists a score that has no
    // row.
    if (entries.size() > rows.size()) entries.resize(rows.size());
    entries_ = std::move(entries);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (!row.object) continue;
        const bool filled = i < entries_.size();
        // With 3 entries, rows 0 to 2 are filled and the other seven hidden; a hidden row keeps
        // its old texts until it is used again.
        row.object->setActive(filled);
        if (!filled) continue;
        const engine::LeaderboardEntry& entry = entries_[i];
        row.rank->setText(std::to_string(entry.rank));
        // The shipped name of the player is a word of the game: shown in the player's language.
        if (entry.localPlayer && entry.playerName == kShippedPlayerName)
            ui::localize(*row.name, ui::key("leaders.player"));
        else
            ui::showPlain(*row.name, entry.playerName);
        row.score->setText(std::to_string(entry.score));
        // Set in both cases because rows are reused: one that held the player's score last time
        // may hold another's now.
        row.background->color = entry.localPlayer ? kOwnRow : kCell;
    }
    if (emptyNote) emptyNote->object().setActive(entries_.empty());
    object().setActive(true);
}

LeaderboardScreen& buildLeaderboardScreen(engine::World& world, engine::SceneObject& canvas) {
    engine::SceneObject& panel = ui::fullPanel(world, "LeaderboardPanel", canvas, kBackground);
    auto& screen = panel.addComponent<LeaderboardScreen>();
    ui::label(world, "LeadersTitle", panel, {kTop, {0, -40}, {1000, 140}}, ui::key("leaders.title"), 104);
    engine::SceneObject& header = ui::fullPanel(world, "LeadersHeader", panel);
    ui::label(world, "LeadersRankCaption", header, {kTop, {-400, -220}, {140, 80}}, ui::key("symbol.rank"), 52).color =
        kCaption;
    ui::label(world, "LeadersNameCaption", header, {kTop, {-60, -220}, {520, 80}}, ui::key("leaders.name"), 52, -1)
        .color = kCaption;
    ui::label(world, "LeadersScoreCaption", header, {kTop, {300, -220}, {300, 80}}, ui::key("leaders.score"), 52, 1)
        .color = kCaption;
    for (int i = 0; i < LeaderboardScreen::kRows; ++i) {
        const std::string n = std::to_string(i + 1);
        const float top = kFirstRowTop - static_cast<float>(i) * (kRowHeight + kRowGap);
        engine::SceneObject& row =
            ui::panel(world, "LeaderRow" + n, panel, {kTop, {0, top}, {kRowWidth, kRowHeight}}, kCell);
        LeaderboardScreen::Row& wired = screen.rows[static_cast<std::size_t>(i)];
        wired.object = &row;
        wired.background = row.getComponent<engine::Image>();
        wired.rank = &ui::label(world, "LeaderRank" + n, row, {kLeft, {20, 0}, {120, 100}}, "", 60);
        wired.name = &ui::label(world, "LeaderName" + n, row, {kLeft, {170, 0}, {500, 100}}, "", 60, -1);
        wired.score = &ui::label(world, "LeaderScore" + n, row, {kRight, {-30, 0}, {300, 100}}, "", 60, 1);
        // Hidden until show() has an entry for it.
        row.setActive(false);
    }
    screen.emptyNote =
        &ui::label(world, "LeadersEmpty", panel, {kCentre, {0, 0}, {900, 120}}, ui::key("leaders.empty"), 64);
    ui::button(world, "CloseLeaders", panel, {kBottom, {0, 50}, {520, 130}}, ui::key("menu.back"), kGrey,
               [&screen] { screen.Close(); });
    panel.setActive(false);
    return screen;
}

nlohmann::json leaderboardViewState(const engine::World& world) {
    auto* screen = world.findComponent<LeaderboardScreen>(true);
    if (!screen) return nullptr;
    nlohmann::json rows = nlohmann::json::array();
    // Names are given as the service sent them, so the player's shipped name stays "Player" here
    // even where the row shows a translated word.
    for (const engine::LeaderboardEntry& entry : screen->entries()) {
        rows.push_back(
            {{"rank", entry.rank}, {"name", entry.playerName}, {"score", entry.score}, {"own", entry.localPlayer}});
    }
    return {{"shown", screen->object().activeInHierarchy()}, {"rows", rows}};
}

} // namespace game
