/*
 * Reads the whole journal into memory and walks it from the header on, recomputing SQLite's
 * chained checksum until a frame doesn't hold. The header's checksum seeds the chain, so each
 * frame's result depends on everything before it. When a frame fails, the salts of the frames
 * after it decide: a later one carrying the header's salts means lost writes and yields a message,
 * otherwise the failure is taken as the journal's normal end.
 */
#include "engine/storage/JournalCheck.h"

#include <cstdint>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682; // the low bit set: big-endian checksums
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::uint32_t littleEndian(const std::uint8_t* p) {
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

struct Checksum {
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    bool operator==(const Checksum&) const = default;
};

// SQLite's journal checksum: over pairs of 32-bit words, in the byte order the header names.
Checksum extend(Checksum sum, bool bigEndianWords, const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint32_t a = bigEndianWords ? bigEndian(data + i) : littleEndian(data + i);
        const std::uint32_t b = bigEndianWords ? bigEndian(data + i + 4) : littleEndian(data + i + 4);
        // The second sum takes in the first's new value, so word order matters: from zero, words 1
        // and 2 give sums 1 and 3, then 3 and 4 give 7 and 14. Unsigned overflow wraps, as the
        // format expects.
        sum.s1 += a + sum.s2;
        sum.s2 += b + sum.s1;
    }
    return sum;
}

std::vector<std::uint8_t> contentsOf(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return bytes; // SQLite says what is wrong with it when it opens it
    std::uint8_t buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
    ::close(fd);
    return bytes;
}

bool isPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

} // namespace

std::string journalDamage(const std::filesystem::path& journal) {
    const std::vector<std::uint8_t> bytes = contentsOf(journal);
    if (bytes.size() <= kHeaderSize) return {}; // no frame to lose
    const std::uint8_t* header = bytes.data();
    const std::uint32_t magic = bigEndian(header);
    const bool bigEndianWords = (magic & 1) != 0;
    const std::uint32_t pageSize = bigEndian(header + 8);
    const Checksum stored{bigEndian(header + 24), bigEndian(header + 28)};
    if ((magic & ~1u) != kMagic || bigEndian(header + 4) != kVersion || !isPageSize(pageSize) ||
        extend({}, bigEndianWords, header, 24) != stored) {
        return "its header is damaged, so none of its " + std::to_string(bytes.size() - kHeaderSize) +
               " bytes of writes can be read";
    }
    const std::size_t frameSize = kFrameHeaderSize + pageSize;
    // With 4096-byte pages a frame is 4120 bytes, so a 10000-byte file has 9968 / 4120 = 2 frames;
    // a partly written one at the end is ignored.
    const std::size_t frames = (bytes.size() - kHeaderSize) / frameSize;
    const auto salts = std::string_view(reinterpret_cast<const char*>(header + 16), 8);
    const auto frameAt = [&](std::size_t i) { return header + kHeaderSize + i * frameSize; };
    const auto ofThisJournal = [&](std::size_t i) {
        return std::string_view(reinterpret_cast<const char*>(frameAt(i) + 8), 8) == salts;
    };
    Checksum sum = stored;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint8_t* frame = frameAt(i);
        // Only the frame header's first 8 bytes and the page are summed; the salts lie outside, so
        // they need their own comparison.
        sum = extend(sum, bigEndianWords, frame, 8);
        sum = extend(sum, bigEndianWords, frame + kFrameHeaderSize, pageSize);
        if (bigEndian(frame) != 0 && ofThisJournal(i) &&
            sum == Checksum{bigEndian(frame + 16), bigEndian(frame + 20)}) {
            continue;
        }
        // Frames after the journal's last write are left from before it restarted and carry the
        // salts of then; one with today's salts is a write that would be lost.
        std::size_t last = 0;
        // The search starts past i, so a last of 0 can only mean that none was found.
        for (std::size_t j = i + 1; j < frames; ++j) {
            if (ofThisJournal(j)) last = j;
        }
        if (last == 0) return {};
        // Index 37 failing with 96 the last gives frame 38 of 97 and 96 + 1 - 37 = 60 frames, the
        // failing one included.
        return "frame " + std::to_string(i + 1) + " of " + std::to_string(last + 1) + " fails its checksum, so the " +
               std::to_string(last + 1 - i) + " frames from there on cannot be read";
    }
    return {};
}

} // namespace engine
