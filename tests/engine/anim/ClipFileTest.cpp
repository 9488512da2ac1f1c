// The rig file: clips with their keys as written, and one error naming the file and the place for
// each way a file can be wrong.
#include "engine/anim/ClipFile.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The first clip sets every clip field and the second leaves out the wrap and one channel, so the
// defaults are covered as well. Reading the clips back by index also pins their order in the file.
TEST(ClipFile, ReadsClipsInOrderWithTheirChannels) {
    const ClipList clips = ClipFile::parse(R"({"clips": [
        {"name": "Spin", "length": 1, "wrap": "loop", "parts": {"Coin": {"rotation": [[0, 0, 0, 0], [1, 0, 360, 0]]}}},
        {"name": "Bob", "length": 0.5, "parts": {"Coin": {"position": [[0.25, 0, 1, 0]], "scale": [[0, 1, 2, 3]]}}}
    ]})",
                                           "coin.json");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "Spin");
    EXPECT_EQ(clips[0]->wrapMode(), WrapMode::Loop);
    // The keys turn y from 0 at time 0 to 360 at time 1, so halfway gives 180. This holds only
    // while rotation keys are blended as plain angles; blended as orientations, 0 and 360 would be
    // the same pose and the coin would not spin.
    EXPECT_FLOAT_EQ(AnimationClip::sampleKeys(clips[0]->tracks()[0].rotation, 0.5f).y, 180);
    // The second clip names no wrap, so this is the default.
    EXPECT_EQ(clips[1]->wrapMode(), WrapMode::Once);
    EXPECT_FLOAT_EQ(clips[1]->length(), 0.5f);
    // A key is written as time, x, y, z. The leading 0.25 is the time and stays out of the value.
    EXPECT_EQ(clips[1]->tracks()[0].position[0].value, glm::vec3(0, 1, 0));
    EXPECT_EQ(clips[1]->tracks()[0].scale[0].value, glm::vec3(1, 2, 3));
    EXPECT_TRUE(clips[1]->tracks()[0].rotation.empty());
}

TEST(ClipFile, AMalformedFileIsOneErrorNamingTheFileAndThePlace) {
    // Opens a part up to its key list. Each case that uses it appends the list and then closes the
    // part, the parts, the clip, the clip list and the file.
    const std::string part = R"("parts": {"Arm": {"rotation": )";
    struct Case {
        std::string json;
        // The expected start of the message. A syntax error is placed by its line, so a stray
        // comma on the third line gives "rig.json:3", while a wrong value is placed by its path,
        // with the clip's name added once it is known.
        std::string message;
    } cases[] = {
        {R"({"clips": [)", "rig.json:1: syntax error while parsing value - unexpected end of input"},
        {"{\n  \"clips\": [\n    {\"name\": \"Run\",,", "rig.json:3: syntax error while parsing object key"},
        {R"({"clip": []})", "rig.json: clips: must be a list of clips"},
        {R"({"clips": [{"length": 1, "parts": {}}]})", "rig.json: clips[0].name: must be a non-empty text"},
        {R"({"clips": [{"name": "Run", "length": 0, "parts": {}}]})",
         "rig.json: clips[0] (Run).length: must be a number of seconds above 0"},
        {R"({"clips": [{"name": "Run", "length": 1, "wrap": "forever", "parts": {}}]})",
         "rig.json: clips[0] (Run).wrap: must be \"once\", \"loop\", \"pingpong\" or \"clamp\""},
        {R"({"clips": [{"name": "Run", "length": 1, "speed": 2, "parts": {}}]})",
         "rig.json: clips[0] (Run).speed: unknown"},
        {R"({"clips": [{"name": "Run", "length": 1, "parts": {"Arm": {"turn": []}}}]})",
         "rig.json: clips[0] (Run).parts.Arm.turn: unknown (position, rotation or scale)"},
        {R"({"clips": [{"name": "Run", "length": 1, )" + part + R"([[0, 1, 2]]}}}]})",
         "rig.json: clips[0] (Run).parts.Arm.rotation[0]: must be [time, x, y, z]"},
        {R"({"clips": [{"name": "Run", "length": 1, )" + part + R"([[0, 0, 0, 0], [2, 0, 0, 0]]}}}]})",
         "rig.json: clips[0] (Run).parts.Arm.rotation[1]: time must lie within the clip's length"},
        {R"({"clips": [{"name": "Run", "length": 1, )" + part + R"([[0.5, 0, 0, 0], [0.5, 1, 0, 0]]}}}]})",
         "rig.json: clips[0] (Run).parts.Arm.rotation[1]: times must grow"},
        {R"({"clips": [{"name": "Run", "length": 1, "parts": {}}, {"name": "Run", "length": 1, "parts": {}}]})",
         "rig.json: clips[1] (Run): a second clip of that name"},
    };
    for (const Case& c : cases) {
        try {
            ClipFile::parse(c.json, "rig.json");
            // Reached only when parse returns without throwing. The failure is recorded and the
            // loop goes on to the remaining cases.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            // Only the start is compared, so whatever the parser appends to a syntax error is left
            // open. A message shorter than expected simply compares unequal.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.json;
        }
    }
}

TEST(ClipFile, AFileThatCannotBeReadSaysSo) {
    // The same exception type as for malformed content, so a caller can handle both with one
    // catch.
    EXPECT_THROW(ClipFile::load("/nonexistent/rig.json"), std::runtime_error);
}

} // namespace
} // namespace engine
