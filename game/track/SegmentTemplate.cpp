/*
 * Turns the text of a segment file into a SegmentTemplate. parseSegment() feeds a Parser line by
 * line; settings and buildings are stored at once, while grid rows are checked and kept until
 * finish() knows how many there are. finish() then places the cells, joins neighbouring blockers
 * into pieces and checks the coin lines. Every failure goes through fail(), which throws with the
 * file name and the current line number.
 */
#include "game/track/SegmentTemplate.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace game {

namespace {

using Blocker = SegmentTemplate::Blocker;

// Serves one file: line() for each line in order, then finish() once. It writes straight into the
// caller's segment, which is complete only when finish() has returned without throwing.
class Parser {
public:
    Parser(const std::string& fileName, SegmentTemplate& segment) : fileName_(fileName), segment_(segment) {}

    void line(std::string_view text, int number) {
        number_ = number;
        // A '#' starts a comment anywhere in a line; without one, find() gives npos and the whole
        // line is kept. Trimming also removes the '\r' of a CRLF line end.
        const std::string_view content = trim(text.substr(0, text.find('#')));
        if (content.empty()) return;
        if (content.front() == '|') {
            gridRow(content);
        } else {
            setting(content);
        }
    }

    void finish(int lastLine) {
        number_ = lastLine;
        const bool grid = segment_.kind != SegmentTemplate::Kind::Buildings;
        if (!sawKind_) fail("no \"kind\" line (obstacle, floor or buildings)");
        if (grid && rows_.size() != SegmentTemplate::kRows) {
            fail("the lane grid has " + std::to_string(rows_.size()) + " rows, not " +
                 std::to_string(SegmentTemplate::kRows));
        }
        if (!grid) {
            if (!rows_.empty()) fail("a building segment has no lane grid");
            checkSide(-1, "left");
            checkSide(1, "right");
            return;
        }
        // The file lists the far end first, as the runner looks down the street.
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            // Turns the order round so that row 0 is the near end: the first row listed becomes
            // kRows - 1 and the last becomes 0.
            const int row = SegmentTemplate::kRows - 1 - static_cast<int>(i);
            // Points fail() back at the row's own line, as the whole file has been read by now.
            number_ = rows_[i].line;
            for (int lane = 0; lane < SegmentTemplate::kLanes; ++lane) cell(rows_[i].cells[lane], lane, row, true);
        }
        // Needs the grid filled by the loop above.
        mergePieces();
        checkCoinLines(lastLine);
    }

private:
    struct Row {
        // Kept for the second pass over the cells, which runs after number_ has moved on.
        int line;
        std::string cells[SegmentTemplate::kLanes];
    };
    struct Open {
        bool active = false;
        Blocker kind{};
        int first = 0;
    };

    // Reports number_, so code that looks at something other than the current line must set it
    // first.
    [[noreturn]] void fail(const std::string& problem) const {
        throw std::runtime_error(fileName_ + ":" + std::to_string(number_) + ": " + problem);
    }

    static std::string_view trim(std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return s;
    }

    static std::vector<std::string> words(std::string_view s) {
        std::istringstream in{std::string(s)};
        std::vector<std::string> out;
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    }

    // The whole word must be a number: "4.5" passes, while "4.5m", "0", "-2" and "inf" all fail.
    float number(const std::string& word, const char* what) const {
        float value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value <= 0) {
            fail(std::string(what) + " \"" + word + "\" is not a positive number");
        }
        return value;
    }

    // Each key is matched together with its word count, so "kind" alone or a building with a
    // missing value ends up as an unknown line. building() and gridRow() test the kind read so
    // far, so the kind line belongs at the top of the file.
    void setting(std::string_view content) {
        const std::vector<std::string> w = words(content);
        const std::string& key = w.front();
        if (key == "kind" && w.size() == 2) {
            if (w[1] == "obstacle") {
                segment_.kind = SegmentTemplate::Kind::Obstacle;
            } else if (w[1] == "floor") {
                segment_.kind = SegmentTemplate::Kind::Floor;
            } else if (w[1] == "buildings") {
                segment_.kind = SegmentTemplate::Kind::Buildings;
            } else {
                fail("unknown kind \"" + w[1] + "\" (obstacle, floor or buildings)");
            }
            sawKind_ = true;
        } else if (key == "difficulty" && w.size() == 2) {
            const float d = number(w[1], "difficulty");
            // number() has already refused zero and below, so whole numbers up to 3 leave just 1,
            // 2 and 3; 2.5 fails the floor test.
            if (d != std::floor(d) || d > 3) fail("difficulty is 1, 2 or 3");
            segment_.difficulty = static_cast<int>(d);
        } else if ((key == "left" || key == "right") && w.size() == 5) {
            building(w);
        } else {
            fail("unknown line \"" + std::string(content) + "\"");
        }
    }

    void building(const std::vector<std::string>& w) {
        if (segment_.kind != SegmentTemplate::Kind::Buildings) fail("buildings belong in a \"kind buildings\" file");
        if (w[1] != "house" && w[1] != "shop" && w[1] != "tower") {
            fail("unknown building \"" + w[1] + "\" (house, shop or tower)");
        }
        SegmentTemplate::Building b;
        // The same -1 and 1 that checkSide() uses to pick out a side.
        b.side = w[0] == "left" ? -1 : 1;
        b.type = w[1];
        b.width = number(w[2], "width");
        b.height = number(w[3], "height");
        b.colour = colour(w[4]);
        segment_.buildings.push_back(b);
    }

    // Six hex digits, rrggbb.
    glm::vec4 colour(const std::string& word) const {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        // The length test is needed besides the parse: "fff" is valid hex but would be read as
        // 000fff.
        if (word.size() != 6 || error != std::errc() || end != word.data() + word.size()) {
            fail("colour \"" + word + "\" is not six hex digits rrggbb");
        }
        // Two digits per channel, scaled to 0..1: "ff8000" gives 255, 128 and 0, so about 1, 0.5
        // and 0, with alpha 1.
        return {((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f, 1};
    }

    // Each side must fill the segment's length by itself, or the street would show a gap or an
    // overlap at the next segment. The small tolerance absorbs rounding in the sum of the widths.
    void checkSide(int side, const char* name) const {
        float width = 0;
        for (const auto& b : segment_.buildings) width += b.side == side ? b.width : 0;
        if (std::abs(width - SegmentTemplate::kBuildingLength) > 0.001f) {
            std::ostringstream text;
            text << "the " << name << " buildings are " << width << " long, not " << SegmentTemplate::kBuildingLength;
            fail(text.str());
        }
    }

    void gridRow(std::string_view content) {
        if (segment_.kind == SegmentTemplate::Kind::Buildings) fail("a building segment has no lane grid");
        if (content.back() != '|') fail("a grid row ends with '|'");
        Row row{number_, {}};
        int lane = 0;
        // Skips the opening bar, so that each later bar closes one cell: "| J | . | 1 |" gives
        // "J", "." and "1". A lone "|" closes none and fails the lane count below.
        std::size_t start = 1;
        for (std::size_t bar = content.find('|', start); bar != std::string_view::npos;
             start = bar + 1, bar = content.find('|', start)) {
            // Tested before the store, which would otherwise write past the end of the row's
            // cells.
            if (lane == SegmentTemplate::kLanes) fail("a grid row has more than three lanes");
            row.cells[lane++] = std::string(trim(content.substr(start, bar - start)));
        }
        if (lane != SegmentTemplate::kLanes) fail("a grid row has " + std::to_string(lane) + " lanes, not three");
        // Checked here, so a fault names its own line; placed once the grid's length is known.
        for (int l = 0; l < SegmentTemplate::kLanes; ++l) cell(row.cells[l], l, 0, false);
        rows_.push_back(std::move(row));
    }

    void cell(const std::string& codes, int lane, int row, bool keep) {
        if (codes.empty()) fail("an empty cell (write '.' for nothing)");
        if (codes == ".") return;
        bool blocked = false;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const char c = codes[i];
            if (const auto kind = blockerOf(c)) {
                if (blocked) fail("two blockers in one cell \"" + codes + "\"");
                // Tested on both passes, so a blocker read before the "kind floor" line is still
                // caught in finish().
                if (segment_.kind == SegmentTemplate::Kind::Floor) fail("the floor segment holds no blockers");
                blocked = true;
                if (keep) grid_[lane][row] = *kind, hasBlocker_[lane][row] = true;
            } else if (c >= '1' && c <= '9') {
                int raise = 0;
                while (i + 1 < codes.size() && codes[i + 1] == '^') ++raise, ++i;
                if (keep) segment_.coins.push_back({c - '0', lane, row, raise});
            } else if (c == '~') {
                if (keep) segment_.airCoins.push_back({0, lane, row, 0});
            } else if (c == '*') {
                if (keep) segment_.powerUps.push_back({c, lane, row});
            } else if (c == 'i' || c == 'p' || c == 'g' || c == 'm') {
                if (keep) segment_.markers.push_back({c, lane, row});
            } else {
                fail(std::string("unknown code '") + c + "' in cell \"" + codes + "\"");
            }
        }
    }

    // Empty for any other character, which lets cell() go on to try it as a coin, power-up or
    // marker.
    static std::optional<Blocker> blockerOf(char c) {
        switch (c) {
        case 'J': return Blocker::LowBarrier;
        case 'R': return Blocker::HighBar;
        case 'B': return Blocker::TallBlock;
        case 'L': return Blocker::Lava;
        default: return std::nullopt;
        }
    }

    // Neighbouring rows of the same blocker in a lane are one piece (a long vehicle, a wide patch).
    void mergePieces() {
        for (int lane = 0; lane < SegmentTemplate::kLanes; ++lane) {
            for (int row = 0; row < SegmentTemplate::kRows;) {
                // Must be asked before grid_, whose unused cells hold a zero value that looks like
                // a real kind.
                if (!hasBlocker_[lane][row]) {
                    ++row;
                    continue;
                }
                const Blocker kind = grid_[lane][row];
                // `end` is one past the piece: with B in rows 4 to 6 and J in row 7 it stops at 7,
                // giving a tall block from row 4, 3 rows long. The scan then resumes at row 7 with
                // the barrier.
                int end = row + 1;
                while (end < SegmentTemplate::kRows && hasBlocker_[lane][end] && grid_[lane][end] == kind) ++end;
                segment_.pieces.push_back({kind, lane, row, end - row});
                row = end;
            }
        }
    }

    void checkCoinLines(int lastLine) {
        number_ = lastLine;
        for (const auto& c : segment_.coins) segment_.coinLines = std::max(segment_.coinLines, c.line);
        for (int line = 1; line <= segment_.coinLines; ++line) {
            bool used = false;
            for (const auto& c : segment_.coins) used = used || c.line == line;
            if (!used) fail("coin line " + std::to_string(line) + " has no coins");
        }
        // Only obstacle segments must have coins; a floor segment may have none.
        if (segment_.kind == SegmentTemplate::Kind::Obstacle && segment_.coinLines == 0) {
            fail("an obstacle segment needs at least one coin line (digits 1-9 in the grid)");
        }
    }

    // References, not copies: the file name and the segment must outlive the parser, as they do in
    // parseSegment().
    const std::string& fileName_;
    SegmentTemplate& segment_;
    int number_ = 0;
    bool sawKind_ = false;
    std::vector<Row> rows_;
    Blocker grid_[SegmentTemplate::kLanes][SegmentTemplate::kRows]{};
    bool hasBlocker_[SegmentTemplate::kLanes][SegmentTemplate::kRows]{};
};

} // namespace

// The row range is half-open: a piece with firstRow 4 and rowCount 3 covers rows 4, 5 and 6. Null
// means the cell has no blocker.
const SegmentTemplate::Piece* SegmentTemplate::pieceAt(int lane, int row) const {
    for (const Piece& p : pieces) {
        if (p.lane == lane && row >= p.firstRow && row < p.firstRow + p.rowCount) return &p;
    }
    return nullptr;
}

SegmentTemplate parseSegment(std::string_view text, const std::string& fileName, std::string name) {
    SegmentTemplate segment;
    segment.name = std::move(name);
    Parser parser(fileName, segment);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        parser.line(text.substr(0, end), ++number);
        // A last line without a newline is still read, and a newline at the very end adds no extra
        // line. Empty text skips the loop, and finish(0) then fails for want of a kind.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    parser.finish(number);
    return segment;
}

} // namespace game
