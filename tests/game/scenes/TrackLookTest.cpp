// What a player sees of the generated track, drawn offscreen: a street between houses and shops at
// the start, still one after 30 s of play, and from flight height with the air coins ahead; the far
// street in its far look; the ground behind the runner covered while segments come and go; a
// segment's street pieces reaching the driver as a few draws.
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/ContentNames.h"
#include "game/PickupKinds.h"
#include "game/look/SegmentLook.h"
#include "game/look/StreetPieces.h"
#include "game/runner/Controller.h"
#include "game/scenes/GeneratedTrack.h"
#include "game/track/Generation.h"
#include "game/track/LaneBot.h"
#include "tests/game/scenes/RunView.h"

#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <string>

namespace game {
namespace {

using testing::RunView;

bool asphalt(glm::ivec3 p) { return std::abs(p.r - p.g) < 14 && std::abs(p.g - p.b) < 16 && p.r > 50 && p.r < 140; }
bool sky(glm::ivec3 p) { return p.b > 180 && p.b > p.r + 40; }
// Walls, roofs and shop fronts: colour that is neither the grey street nor the sky.
bool building(glm::ivec3 p) { return !sky(p) && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 30; }
bool gold(glm::ivec3 p) { return p.r > 200 && p.g > 150 && p.b < 90; }

void expectStreet(const RunView& view, const char* when) {
    EXPECT_GT(view.share(0.35f, 0.8f, 0.65f, 0.95f, asphalt), 0.3f) << when << ": the street under the runner";
    // The street bends away sideways, so the buildings are looked for along the whole width.
    EXPECT_GT(view.share(0, 0.2f, 1, 0.45f, building), 0.2f) << when << ": buildings along the street";
    EXPECT_GT(view.share(0, 0.1f, 1, 0.45f, sky), 0.05f) << when << ": sky above them";
}

TEST(TrackLook, AStreetBetweenBuildingsAtTheStartAndAfterHalfAMinuteAndFromTheAir) {
    RunView view(buildGeneratedTrack);
    view.frames(2);
    view.world->createObject("Bot").addComponent<LaneBotPlayer>();
    view.frames(1);
    view.keep("track_start.png");
    expectStreet(view, "start");

    view.framesUndrawn(30 * 60);
    view.keep("track_30s.png");
    ASSERT_FALSE(Controller::iDie) << "the bot plays on";
    expectStreet(view, "after 30 s");

    Controller::iFly = true;
    view.framesUndrawn(3 * 60);
    view.keep("track_flying.png");
    EXPECT_GT(view.share(0.3f, 0.2f, 0.7f, 0.6f, gold), 0.002f) << "air coins ahead";
    EXPECT_GT(view.share(0.3f, 0.6f, 0.7f, 1, asphalt), 0.1f) << "the street below";
}

// Chunks of street and buildings from kFarFrom on are drawn with their far look: far fewer triangles,
// and a picture that shows the same street.
TEST(TrackLook, TheFarStreetIsDrawnWithFewerTrianglesAndLooksTheSame) {
    RunView view(buildGeneratedTrack);
    view.frames(3);
    engine::Renderer& renderer = *view.game.renderer();
    const std::size_t withFarLooks = renderer.lastFrameStats().triangles;
    const float buildingsWithFarLooks = view.share(0, 0.1f, 1, 0.45f, building);
    const float skyWithFarLooks = view.share(0, 0.1f, 1, 0.45f, sky);
    int chunks = 0;
    for (engine::MeshRenderer* r : view.world->findComponents<engine::MeshRenderer>()) {
        if (!r->farMesh) continue;
        const bool pickup = r->object().parent() && PickupKinds::byTag(r->object().parent()->tag());
        EXPECT_EQ(r->farFrom, pickup ? kPickupFarFrom : segment_look::kFarFrom);
        r->farFrom = std::numeric_limits<float>::infinity();
        if (!pickup) ++chunks;
    }
    // Five building segments and four obstacle segments of four chunks each, and the aprons shown.
    EXPECT_GT(chunks, 36) << "every chunk of street and buildings has a far look";
    view.frames(1);
    const std::size_t nearOnly = renderer.lastFrameStats().triangles;
    EXPECT_LT(static_cast<double>(withFarLooks), 0.8 * static_cast<double>(nearOnly));
    EXPECT_NEAR(buildingsWithFarLooks, view.share(0, 0.1f, 1, 0.45f, building), 0.03f);
    EXPECT_NEAR(skyWithFarLooks, view.share(0, 0.1f, 1, 0.45f, sky), 0.02f);
}

// Each obstacle segment lays an apron under the end of the one before; only the oldest live one shows
// it (the one before it has gone), so no road is drawn twice, and the camera behind the runner still
// looks at street, not the void, just after a segment has been replaced.
TEST(TrackLook, OnlyTheOldestSegmentShowsItsApronAndTheGroundBehindStaysCovered) {
    RunView view(buildGeneratedTrack);
    view.frames(2);
    view.world->createObject("Bot").addComponent<LaneBotPlayer>();
    const Generation* track = view.world->findComponent<Generation>();
    ASSERT_NE(track, nullptr);
    const engine::Transform* oldest = track->obstracles.front();
    int replaced = 0;
    for (int frame = 0; frame < 20 * 60 && replaced < 3; ++frame) {
        view.frames(1);
        if (track->obstracles.front() == oldest) continue;
        oldest = track->obstracles.front();
        ++replaced;
        int shown = 0;
        for (const engine::Transform* segment : track->obstracles) {
            const engine::SceneObject* apron = segment->object().findChild(Generation::kApron);
            ASSERT_NE(apron, nullptr) << "every obstacle segment has an apron";
            shown += apron->activeSelf() ? 1 : 0;
            EXPECT_EQ(apron->activeSelf(), segment == oldest) << "only the oldest live segment shows its apron";
        }
        EXPECT_EQ(shown, 1);
        EXPECT_GT(view.share(0.2f, 0.85f, 0.8f, 1, asphalt), 0.5f)
            << "street below the camera after replacement " << replaced;
    }
    EXPECT_EQ(replaced, 3) << "the runner passes three segments";
    ASSERT_FALSE(Controller::iDie) << "the bot plays on";
}

// What does not move nor fade of a segment (its buildings and pavement, or its road, apron and
// obstacles) is merged when its template's look is made: one draw for each chunk of a few metres,
// not one for every facade, window, lamp or obstacle, whatever the segment holds.
TEST(TrackLook, ASegmentsStreetPiecesComeAsOneDrawAChunk) {
    RunView view(buildGeneratedTrack);
    view.frames(2);
    engine::Renderer& renderer = *view.game.renderer();
    renderer.setCulling(false); // the whole segment, wherever the camera looks
    const Generation* track = view.world->findComponent<Generation>();
    ASSERT_NE(track, nullptr);
    const auto renderers = view.world->findComponents<engine::MeshRenderer>(true);
    // The street pieces of `segment`: on the segment itself, its obstacles' look and its apron.
    auto streetPiece = [](const engine::MeshRenderer& r, const engine::SceneObject& segment) {
        const engine::SceneObject& holder = r.object();
        return &holder == &segment || (holder.parent() == &segment && (holder.name() == segment_look::kObstacleLook ||
                                                                       holder.name() == Generation::kApron));
    };
    auto drawsOnly = [&](const engine::SceneObject* segment) {
        for (engine::MeshRenderer* r : renderers) r->setEnabled(segment && streetPiece(*r, *segment));
        view.frames(1);
        return renderer.lastFrameStats().drawCalls;
    };
    const int overlay = drawsOnly(nullptr);
    const struct {
        const std::list<engine::Transform*>& chain;
        int mostDraws;
    } chains[] = {{track->buildings, segment_look::kChunksPerSegment},
                  // the road, the obstacles and the oldest segment's apron, each in chunks
                  {track->obstracles, 3 * segment_look::kChunksPerSegment}};
    for (const auto& [chain, mostDraws] : chains) {
        for (const engine::Transform* segment : chain) {
            int pieces = 0;
            for (const engine::MeshRenderer* r : renderers) pieces += streetPiece(*r, segment->object()) ? 1 : 0;
            const int draws = drawsOnly(&segment->object()) - overlay;
            const std::string& name = Generation::templateOf(*segment);
            EXPECT_GT(draws, 0) << name;
            EXPECT_LE(draws, mostDraws) << name;
            EXPECT_LE(draws, pieces) << name << ": a draw for each chunk at most";
        }
    }
}

} // namespace
} // namespace game
