// The segment files: the game's own all load into the templates the track needs, and a bad file
// stops at load with one line naming the file, the line and the problem.
#include "game/track/SegmentLibrary.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Feeds segment text to parseSegment and checks either the template it returns or the message it
// throws, after a look at the game's own files through the shared library. grid() repeats one row
// into a full lane grid, so a case spells out only the row that matters. Template rows count from
// 0 at the bottom of the grid, while error messages count lines from 1 at the top.
std::string grid(const std::string& row, int rows = SegmentTemplate::kRows) {
    std::string text;
    for (int i = 0; i < rows; ++i) text += row + "\n";
    return text;
}

TEST(SegmentFiles, TheGamesFilesLoadWithEnoughOfEveryKind) {
    const SegmentLibrary& library = testing_support::gameContent().segments;
    EXPECT_GE(library.obstacles().size(), 12u);
    EXPECT_GE(library.buildings().size(), 4u);
    EXPECT_EQ(library.floor(), "floor");
    const SegmentTemplate& tunnel = *library.find("tunnel");
    EXPECT_EQ(tunnel.difficulty, 3);
    ASSERT_EQ(tunnel.pieces.size(), 3u) << "each bus is one piece";
    // Lane 0, row 5 lies inside the bus, which covers rows 3 to 12, so a row in the middle gives
    // the whole piece.
    const auto* bus = tunnel.pieceAt(0, 5);
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus->kind, SegmentTemplate::Blocker::TallBlock);
    EXPECT_EQ(bus->firstRow, 3) << "the far end is the top line";
    EXPECT_EQ(bus->rowCount, 10);
}

TEST(SegmentFiles, CellsReadBottomRowNearestWithRaisedCoinsAndMarkers) {
    const std::string text = "kind obstacle\n" + grid("| . | . | . |", 16) + "| J1^^ | *~ | 2p |  # the near row\n";
    const SegmentTemplate s = parseSegment(text, "t.seg", "t");
    ASSERT_EQ(s.pieces.size(), 1u);
    EXPECT_EQ(s.pieces[0].firstRow, 0);
    ASSERT_EQ(s.coins.size(), 2u);
    EXPECT_EQ(s.coins[0].raise, 2);
    EXPECT_EQ(s.coinLines, 2);
    EXPECT_EQ(s.airCoins.size(), 1u);
    EXPECT_EQ(s.powerUps.size(), 1u);
    ASSERT_EQ(s.markers.size(), 1u);
    EXPECT_EQ(s.markers[0].code, 'p');
    EXPECT_EQ(s.markers[0].lane, 2);
}

TEST(SegmentFiles, FaultsNameTheFileTheLineAndTheProblem) {
    const std::string ok = grid("| 1 | . | . |");
    // A fault within a row is reported at that row, a fault of the whole grid at the last line:
    // the kind line and 16 rows end at 17, with a full grid at 18.
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {ok, "bad.seg:17: no \"kind\" line"},
        {"kind obstacle\n" + grid("| 1 | . | . |", 16), "bad.seg:17: the lane grid has 16 rows, not 17"},
        {"kind obstacle\n| 1 | . |\n", "bad.seg:2: a grid row has 2 lanes, not three"},
        {"kind obstacle\n| 1 | X | . |\n", "bad.seg:2: unknown code 'X' in cell \"X\""},
        {"kind obstacle\n| JR | . | . |\n", "bad.seg:2: two blockers in one cell \"JR\""},
        {"kind obstacle\n| | . | . |\n", "bad.seg:2: an empty cell"},
        {"kind obstacle\n" + grid("| J | . | . |"), "bad.seg:18: an obstacle segment needs at least one coin line"},
        {"kind obstacle\n" + grid("| 2 | . | . |"), "bad.seg:18: coin line 1 has no coins"},
        {"kind floor\n" + grid("| J | . | . |"), "bad.seg:2: the floor segment holds no blockers"},
        {"kind road\n", "bad.seg:1: unknown kind \"road\""},
        {"kind buildings\nleft house 16.8 5 ffffff\nright shop 8 4 ffffff\n",
         "bad.seg:3: the right buildings are 8 long, not 16.8"},
        {"kind buildings\nleft hut 16.8 5 ffffff\n", "bad.seg:2: unknown building \"hut\""},
        {"kind buildings\nleft house 16.8 5 fff0\n", "bad.seg:2: colour \"fff0\" is not six hex digits"},
        {"kind buildings\nleft house -2 5 ffffff\n", "bad.seg:2: width \"-2\" is not a positive number"},
    };
    for (const Case& c : cases) {
        try {
            parseSegment(c.text, "bad.seg", "bad");
            ADD_FAILURE() << "accepted: " << c.error;
        } catch (const std::runtime_error& e) {
            // Searching back from position 0 can match only at the start, so the message must
            // begin with the expected text but may go on after it.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
        }
    }
}

} // namespace
} // namespace game
