// The generated track: the start layout, recycling each chain at its distance and only then, one
// segment per chain and frame, and the random choices of the obstacle segments.
#include "tests/game/track/TrackRun.h"
#include "tests/support/TestContent.h"

#include "game/look/ModelLibrary.h"
#include "game/scenes/SegmentBuilder.h"
#include "game/track/ObRandom.h"
#include "game/track/SegmentLibrary.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <map>
#include <set>

namespace game {
namespace {

using testing::TrackRun;

// The z values are copied out, so a snapshot taken before some frames can still be compared after
// the segments it came from have been replaced. They keep the chain's own order, oldest first.
std::vector<float> zs(const std::list<engine::Transform*>& chain) {
    std::vector<float> out;
    for (const auto* s : chain) out.push_back(s->position().z);
    return out;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Generation, StartLayoutPutsThePlayerOnTheFirstOfTwoFloorsBeforeTwoRandomSegments) {
    TrackRun t;
    Generation& g = t.start();
    const glm::vec3 p = t.runner().position();
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.z, -95000) << "no forward movement in the first frame";

    ASSERT_EQ(g.buildings.size(), 5u);
    int i = 0;
    for (const auto* b : g.buildings) {
        // The index steps inside the expectation, so the five buildings are expected 0, 16.8,
        // 33.6, 50.4 and 67.2 past -95000. The obstacle chain below steps by 16.85, so the two
        // chains drift apart by 0.05 a segment.
        EXPECT_EQ(b->position(), glm::vec3(0, 0, -95000 + 16.8f * static_cast<float>(i++)));
        EXPECT_TRUE(contains(g.buildPrefs, Generation::templateOf(*b)));
        EXPECT_EQ(b->object().parent(), nullptr);
    }
    ASSERT_EQ(g.obstracles.size(), 4u);
    i = 0;
    for (const auto* o : g.obstracles) {
        EXPECT_EQ(o->position(), glm::vec3(0, 0, -95000 + 16.85f * static_cast<float>(i)));
        const std::string& name = Generation::templateOf(*o);
        EXPECT_TRUE(i < 2 ? name == g.floorPref : contains(g.obstraclePrefs, name)) << i << " " << name;
        ++i;
    }
}

// A building goes once the runner is two lengths from it, an obstacle segment after one, both
// measured from the oldest segment of the chain. Each case has its own run, so nothing replaced in
// the first shifts the second.
TEST(Generation, EachChainIsReplacedPastItsDistanceAndNotBeforeAndStandingStillReplacesNothing) {
    struct Case {
        const char* chain;
        float threshold;
    } cases[] = {{"buildings", 2 * Generation::buildLength}, {"obstracles", Generation::obstracleLength}};
    for (const Case& c : cases) {
        TrackRun t;
        Generation& g = t.start();
        t.controller().setEnabled(false); // the runner stands where it is put
        auto& chain = std::string(c.chain) == "buildings" ? g.buildings : g.obstracles;
        const std::vector<float> before = zs(chain);
        const float first = before.front();
        t.frames(30);
        EXPECT_EQ(zs(chain), before) << c.chain << ": standing still";

        // A float near 95000 steps by 1/128, about 0.0078. The margins of 0.01 here and 0.02 below
        // are a little over one and two of those steps; much smaller ones could round onto the
        // limit itself.
        t.runner().setPosition({0, 0, first + c.threshold - 0.01f});
        t.frames(3);
        EXPECT_EQ(zs(chain), before) << c.chain << ": just inside the distance";

        t.runner().setPosition({0, 0, first + c.threshold + 0.02f});
        t.frames(1);
        const std::vector<float> after = zs(chain);
        ASSERT_EQ(after.size(), before.size()) << c.chain;
        EXPECT_EQ(after.front(), before[1]) << c.chain << ": the oldest went";
        // EXPECT_FLOAT_EQ allows four float steps, about 0.031 at this distance. That is still
        // less than the 0.05 between the two spacings, so a chain laid with the other one's length
        // fails.
        EXPECT_FLOAT_EQ(after.back(), before.back() + (std::string(c.chain) == "buildings" ? 16.8f : 16.85f));
        // The new oldest segment is one length nearer to the runner, back within the limit, so
        // further frames must leave the chain alone.
        t.frames(5);
        EXPECT_EQ(zs(chain), after) << c.chain << ": one replacement and no more";
    }
}

TEST(Generation, FarAheadEachChainMovesOneSegmentAFrameAndTheDistanceCountsHeightToo) {
    TrackRun t;
    Generation& g = t.start();
    t.controller().setEnabled(false);
    const float b0 = g.buildings.front()->position().z, o0 = g.obstracles.front()->position().z;
    // Four replacements move a chain by at most 67.4, so its oldest segment is still over 330
    // units behind the runner after the last frame. Each of the four frames therefore has
    // something to replace, and the loop sees exactly one move in each.
    t.runner().setPosition({0, 0, -95000 + 400});
    for (int frame = 1; frame <= 4; ++frame) {
        t.frames(1);
        EXPECT_FLOAT_EQ(g.buildings.front()->position().z, b0 + 16.8f * static_cast<float>(frame));
        EXPECT_FLOAT_EQ(g.obstracles.front()->position().z, o0 + 16.85f * static_cast<float>(frame));
        EXPECT_EQ(g.buildings.size(), 5u);
        EXPECT_EQ(g.obstracles.size(), 4u);
    }

    // At flight height over the first obstacle segment, more than one segment length away from it.
    TrackRun high;
    Generation& h = high.start();
    high.controller().setEnabled(false);
    const float first = h.obstracles.front()->position().z;
    // Along z alone the runner is only 14 away, less than one length of 16.85. With 2 across and
    // 11 up the distance is the root of 4 + 121 + 196, about 17.9, so the segment goes only if all
    // three axes count.
    high.runner().setPosition({2, 11, first + 14});
    high.frames(1);
    EXPECT_NE(h.obstracles.front()->position().z, first);
}

// A long run lays hundreds of segments: what the passed ones made (their objects, drawn chunks and
// colliders, the coins and power-ups their groups filled) goes with them, and their looks are the
// templates' own, shared, so the world holds about the same after a hundred segments as after ten.
TEST(Generation, OnALongRunThePassedSegmentsLeaveNothingBehind) {
    TrackRun t;
    Generation& g = t.start();
    t.controller().setEnabled(false);
    const float start = g.obstracles.front()->position().z;
    struct Held {
        std::size_t objects, renderers, meshes;
    };
    // Meshes are counted by distinct pointer: renderers that share a template's mesh add one
    // between them, while a segment that built its own would raise the count with each copy laid.
    auto held = [&t] {
        std::set<const engine::Mesh*> meshes;
        const auto renderers = t.world.findComponents<engine::MeshRenderer>(true);
        for (const engine::MeshRenderer* r : renderers) meshes.insert(r->mesh.get());
        return Held{t.world.objects().size(), renderers.size(), meshes.size()};
    };
    // The target is measured from the first layout, not from the previous call. For 20 segments
    // the runner is put 737 units ahead and 22 frames follow; each lays one segment per chain,
    // about 370 units in all, so the runner stays out of reach throughout.
    auto runTo = [&](int segments) {
        // Far ahead each chain moves one segment a frame.
        t.runner().setPosition({0, 0, start + 16.85f * static_cast<float>(segments) + 400});
        t.frames(segments + 2);
    };
    // By the time of this baseline the whole start layout has been replaced, so both counts are
    // taken from recycled segments only.
    runTo(20);
    const Held early = held();
    runTo(200);
    const Held late = held();
    // Chains of 4 and 5 segments, each of a random template: allow a segment's worth of difference.
    EXPECT_LE(late.objects, early.objects + 60) << "objects after 20 segments: " << early.objects;
    EXPECT_LE(late.renderers, early.renderers + 20) << "renderers after 20 segments: " << early.renderers;
    EXPECT_LE(late.meshes, early.meshes + 20) << "meshes after 20 segments: " << early.meshes;
}

TEST(Generation, TheSameSeedLaysTheSameTrack) {
    auto names = [](std::uint64_t seed) {
        TrackRun t;
        // The seed has to be set before start(), because the start layout already draws random
        // templates.
        t.world.random().setSeed(seed);
        Generation& g = t.start();
        t.controller().setEnabled(false);
        std::vector<std::string> out;
        for (int i = 0; i < 40; ++i) {
            // Standing on the newest obstacle segment puts the oldest three lengths behind, beyond
            // the limits of both chains. Each turn thus lays one new segment in each, and the
            // names at the backs are fresh draws: 80 in all.
            t.runner().setPosition({0, 0, g.obstracles.back()->position().z});
            t.frames(1);
            out.push_back(Generation::templateOf(*g.obstracles.back()));
            out.push_back(Generation::templateOf(*g.buildings.back()));
        }
        return out;
    };
    EXPECT_EQ(names(11), names(11));
    EXPECT_NE(names(11), names(12));
}

// Copies of every obstacle template straight into a world bare but for the models, as many times
// as asked.
std::map<std::string, std::vector<ObRandom*>> copies(engine::World& world, int each) {
    world.addSystem<ModelLibrary>(ModelLibrary::load(testing_support::contentFolder() / "models"));
    registerSegmentTemplates(world, testing_support::gameContent().segments);
    std::map<std::string, std::vector<ObRandom*>> out;
    for (const auto& name : testing_support::gameContent().segments.obstacles()) {
        for (int i = 0; i < each; ++i) {
            // Copies stand 20 apart, more than a segment's length, so they don't overlap. The
            // world owns them, and the returned pointers are good only while it lives.
            engine::SceneObject* s = world.instantiate(name, {0, 0, static_cast<float>(i) * 20});
            out[name].push_back(s->getComponent<ObRandom>());
        }
    }
    return out;
}

int shownOf(const std::vector<engine::SceneObject*>& objects) {
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](auto* o) { return o->activeSelf(); }));
}

TEST(ObRandom, OneCoinLineAlwaysAndAPowerUpOneTimeInThreeWhereThereAreSlots) {
    engine::World world;
    world.log().setStderr(false);
    // A fixed seed makes the draws repeatable, so the share checked at the end either always lies
    // within its tolerance or never does.
    world.random().setSeed(5);
    constexpr int kEach = 150;
    int withSlots = 0, shown = 0;
    std::map<std::string, int> tags;
    for (const auto& [name, segments] : copies(world, kEach)) {
        for (ObRandom* r : segments) {
            ASSERT_TRUE(r) << name;
            EXPECT_EQ(shownOf(r->coinLine), 1) << name;
            EXPECT_FALSE(r->airCoin->activeSelf()) << name;
            const int powerUps = shownOf(r->powerUp);
            EXPECT_LE(powerUps, 1) << name;
            // A segment without slots can never show a power-up. Counting it would pull the share
            // below one third, so it is left out of both totals.
            if (r->powerUp.empty()) continue;
            ++withSlots;
            shown += powerUps;
            for (auto* p : r->powerUp) {
                if (!p->activeSelf()) continue;
                ++tags[p->name()];
                ASSERT_EQ(p->children().size(), 1u) << "the pickup, made when shown";
                EXPECT_EQ(p->children()[0]->tag(), p->name());
            }
        }
    }
    ASSERT_GT(withSlots, 0);
    const float share = static_cast<float>(shown) / static_cast<float>(withSlots);
    EXPECT_NEAR(share, 1.0f / 3, 0.05f) << shown << " of " << withSlots;
    // Indexing the map gives 0 for a tag that was never drawn, so a missing kind fails the
    // comparison here.
    for (std::string_view tag : kPowerUpTags) EXPECT_GT(tags[std::string(tag)], 0) << tag;
}

TEST(ObRandom, AirCoinsShowBeyondTwentyEightWhileFlyingAndVanishEverywhereWhenTheFlightEnds) {
    TrackRun t;
    Generation& g = t.start();
    Controller::iFly = true;
    Controller::flyTime = 10;
    for (int i = 0; i < 200 && !Controller::coinIsVisible; ++i) t.frames(1);
    ASSERT_TRUE(Controller::coinIsVisible);
    // One more frame lets the segments react to the flag. Waiting longer would spoil the check on
    // near segments, since coins once shown stay on as the runner approaches.
    t.frames(1);
    const glm::vec3 p = t.runner().position();
    int shownFar = 0;
    for (auto* s : g.obstracles) {
        const auto* r = s->object().getComponent<ObRandom>();
        if (!r) continue;
        const float d = glm::distance(p, s->position());
        // Segments up to one unit beyond the limit are left unchecked: the distance is taken after
        // the frame, and the runner moves during it.
        if (d < ObRandom::kAirCoinsFrom) {
            EXPECT_FALSE(r->airCoin->activeSelf()) << "a near segment at " << d;
        } else if (d > ObRandom::kAirCoinsFrom + 1) {
            EXPECT_TRUE(r->airCoin->activeSelf()) << "a far segment at " << d;
        }
        shownFar += r->airCoin->activeSelf() ? 1 : 0;
    }
    // Without this the loop could pass with no far segment in the chain at all.
    EXPECT_GT(shownFar, 0);

    // Shown once, they stay while the runner comes close.
    t.seconds(1);
    // Moving cF past flyTime ends the flight within a few frames instead of playing it out.
    Controller::cF = Controller::flyTime + 3.05f;
    t.frames(4); // the fly mode ends
    ASSERT_FALSE(Controller::iFly);
    for (auto* s : g.obstracles) {
        const auto* r = s->object().getComponent<ObRandom>();
        EXPECT_TRUE(!r || !r->airCoin->activeSelf());
    }
}

} // namespace
} // namespace game
