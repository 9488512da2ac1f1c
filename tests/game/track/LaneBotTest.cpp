// Every obstacle segment can be passed, and so can every pair of them in either order: the lane bot
// plays each ordered pair between floor segments, at the start speed and at the top speed, touching
// nothing (any touch counts as the deadly second one), and a failure names where it happened.
#include "game/track/LaneBot.h"
#include "game/scenes/SegmentBuilder.h"
#include "game/track/SegmentLibrary.h"
#include "tests/game/run/RunTestWorld.h"
#include "tests/support/TestContent.h"

#include <cctype>
#include <deque>
#include <map>
#include <sstream>

namespace game {
namespace {

using testing::RunTestWorld;

constexpr float kLength = SegmentTemplate::kObstacleLength;

// Lays the given templates one after another ahead of the runner and takes passed ones away.
class FixedStreet : public engine::Component {
public:
    std::vector<std::string> order;

    void onCreate() override {
        // The runner starts a little into the first segment, as on the generated track.
        if (engine::SceneObject* runner = world().findWithTag("Player"))
            runner->transform().setPosition({0, 0.25f, kStart + 1});
        fill();
    }
    void onFrame() override { fill(); }

    // The template under z and the one before it.
    std::string where(float z) const {
        const int i = static_cast<int>(std::floor((z - kStart) / kLength));
        auto name = [&](int k) { return k >= 0 && k < static_cast<int>(order.size()) ? order[k] : "(none)"; };
        std::ostringstream text;
        text << name(i) << " (after " << name(i - 1) << ") at " << (z - kStart - kLength * i) << " into it";
        return text.str();
    }
    // Past the last segment under test (the floor after it only leaves somewhere to land).
    bool finished(float z) const { return z > kStart + kLength * static_cast<float>(order.size() - 1); }

    static constexpr float kStart = -95000; // where the game runs

private:
    void fill() {
        engine::SceneObject* runner = world().findWithTag("Player");
        const float z = runner ? runner->transform().position().z : 0;
        while (next_ < order.size() && kStart + kLength * static_cast<float>(next_) < z + 60) {
            live_.push_back(world().instantiate(order[next_], {0, 0, kStart + kLength * static_cast<float>(next_)}));
            ++next_;
        }
        while (!live_.empty() && live_.front()->transform().position().z + kLength < z - 20) {
            world().destroy(*live_.front());
            live_.pop_front();
        }
    }

    std::size_t next_ = 0;
    std::deque<engine::SceneObject*> live_;
};

// Every ordered pair of the names once, in one sequence (an Euler circuit of the complete graph
// with loops), so each segment is met after every segment, itself included.
std::vector<std::string> everyPair(const std::vector<std::string>& names) {
    const int n = static_cast<int>(names.size());
    std::vector<int> nextOut(n, 0), stack{0}, circuit;
    while (!stack.empty()) {
        const int v = stack.back();
        if (nextOut[v] < n) {
            stack.push_back(nextOut[v]++);
        } else {
            circuit.push_back(v);
            stack.pop_back();
        }
    }
    std::vector<std::string> out;
    for (auto it = circuit.rbegin(); it != circuit.rend(); ++it) out.push_back(names[*it]);
    return out;
}

struct Outcome {
    bool passed;
    std::string where;
};

Outcome play(const std::vector<std::string>& segments, float speed) {
    const SegmentLibrary& library = testing_support::gameContent().segments;
    RunTestWorld t(nullptr, [&](engine::World& world) {
        registerSegmentTemplates(world, library);
        auto& street = world.createObject("Street").addComponent<FixedStreet>();
        street.order = {library.floor()};
        street.order.insert(street.order.end(), segments.begin(), segments.end());
        street.order.push_back(library.floor());
        world.createObject("Bot").addComponent<LaneBotPlayer>();
    });
    t.startRun();
    const auto& street = *t.world.findComponent<FixedStreet>();
    const int limit = static_cast<int>(60 * (kLength * static_cast<float>(street.order.size())) / (2 * speed)) + 600;
    for (int frame = 0; frame < limit; ++frame) {
        Controller::speed = speed;
        Controller::zombieFollow = true; // every touch kills
        t.frames(1);
        const float z = t.runner().position().z;
        if (Controller::iDie) return {false, street.where(z)};
        if (street.finished(z)) return {true, ""};
    }
    return {false, "stuck at " + street.where(t.runner().position().z)};
}

// One test for each first segment and speed, so that the pairs run side by side.
struct PairCase {
    std::string first;
    float speed;
};

std::vector<PairCase> pairCases() {
    std::vector<PairCase> cases;
    for (float speed : {3.5f, 30.0f}) {
        for (const auto& first : testing_support::gameContent().segments.obstacles()) {
            cases.push_back({first, speed});
        }
    }
    return cases;
}

std::string pairCaseName(const ::testing::TestParamInfo<PairCase>& info) {
    std::string name = info.param.first + (info.param.speed < 10 ? "_start" : "_top");
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class LaneBotPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(LaneBotPairs, PassesTheSegmentBeforeEverySegment) {
    const PairCase& c = GetParam();
    for (const auto& second : testing_support::gameContent().segments.obstacles()) {
        const Outcome o = play({c.first, second}, c.speed);
        EXPECT_TRUE(o.passed) << "speed " << c.speed << ": " << c.first << " then " << second << ": died in "
                              << o.where;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFirstSegment, LaneBotPairs, ::testing::ValuesIn(pairCases()), pairCaseName);

// Also on one long street, where what the runner does in one pair carries into the next.
TEST(LaneBot, PlaysALongStreetOfEveryPairAtTheStartSpeed) {
    const auto order = everyPair(testing_support::gameContent().segments.obstacles());
    const Outcome o = play(order, 3.5f);
    EXPECT_TRUE(o.passed) << "died in " << o.where;
}

} // namespace
} // namespace game
