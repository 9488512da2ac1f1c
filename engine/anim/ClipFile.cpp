/*
 * Turns JSON text into a list of animation clips, or throws at the first thing out of place. load
 * reads the whole file and hands the text to parse, which builds the JSON tree and gives it to a
 * Reader. The Reader walks down from the clip list to parts, channels and keys, passing along a
 * text of the current place that grows at each level. No partial result comes back: the list is
 * returned once each clip in it has passed the checks.
 */
#include "engine/anim/ClipFile.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Holds only the file name. The place is handed down as a text instead, so a failure deep inside
// joins what each level added: "clips[3] (Run)", ".parts.LeftFoot", ".rotation", "[1]".
class Reader {
public:
    explicit Reader(std::string fileName) : fileName_(std::move(fileName)) {}

    // Being noreturn lets callers use an iterator right after its check, and lets wrapMode end in
    // a call to it without returning a value.
    [[noreturn]] void fail(const std::string& place, const std::string& problem) const {
        throw std::runtime_error(fileName_ + ": " + place + ": " + problem);
    }

    ClipList clips(const Json& root) const {
        if (!root.is_object()) fail("the top", "must be an object with \"clips\"");
        auto list = root.find("clips");
        if (list == root.end() || !list->is_array() || list->empty()) fail("clips", "must be a list of clips");
        ClipList clips;
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto clip = readClip((*list)[i], "clips[" + std::to_string(i) + "]");
            // Names are compared with the clips read so far, so the later of two equal names is
            // reported: Run, Walk, Run fails at clips[2] (Run).
            for (const auto& earlier : clips) {
                if (earlier->name() == clip->name()) fail(place(i, clip->name()), "a second clip of that name");
            }
            clips.push_back(std::move(clip));
        }
        return clips;
    }

private:
    static std::string place(std::size_t index, const std::string& name) {
        return "clips[" + std::to_string(index) + "] (" + name + ")";
    }

    // The place is taken by value because the name is appended to it once known. A failure before
    // that reads "clips[3].name", a later one "clips[3] (Run).length".
    std::shared_ptr<const AnimationClip> readClip(const Json& clip, std::string where) const {
        if (!clip.is_object()) fail(where, "must be an object");
        auto name = clip.find("name");
        if (name == clip.end() || !name->is_string() || name->get<std::string>().empty()) {
            fail(where + ".name", "must be a non-empty text");
        }
        where += " (" + name->get<std::string>() + ")";
        auto length = clip.find("length");
        // The value is tested after narrowing to float, so a positive number too small for a
        // float, which becomes 0, is refused as well.
        if (length == clip.end() || !length->is_number() || length->get<float>() <= 0) {
            fail(where + ".length", "must be a number of seconds above 0");
        }
        const float seconds = length->get<float>();
        const WrapMode wrap = wrapMode(clip, where);
        auto parts = clip.find("parts");
        if (parts == clip.end() || !parts->is_object()) fail(where + ".parts", "must be an object of parts");
        std::vector<PartTrack> tracks;
        for (const auto& [part, channels] : parts->items()) {
            tracks.push_back(readTrack(part, channels, seconds, where + ".parts." + part));
        }
        // Without this check a misspelt "wrap" would go unnoticed and the clip would quietly play
        // once.
        for (const auto& [key, value] : clip.items()) {
            if (key != "name" && key != "length" && key != "wrap" && key != "parts") fail(where + "." + key, "unknown");
        }
        return std::make_shared<AnimationClip>(name->get<std::string>(), seconds, wrap, std::move(tracks));
    }

    // Only a missing key means once. A key that is present must hold one of the four words, so a
    // number or null fails too.
    WrapMode wrapMode(const Json& clip, const std::string& where) const {
        auto wrap = clip.find("wrap");
        if (wrap == clip.end()) return WrapMode::Once;
        const std::string text = wrap->is_string() ? wrap->get<std::string>() : "";
        if (text == "once") return WrapMode::Once;
        if (text == "loop") return WrapMode::Loop;
        if (text == "pingpong") return WrapMode::PingPong;
        if (text == "clamp") return WrapMode::ClampForever;
        fail(where + ".wrap", "must be \"once\", \"loop\", \"pingpong\" or \"clamp\"");
    }

    // A channel that isn't listed stays an empty list in the track, while a listed one must have
    // at least one key.
    PartTrack readTrack(const std::string& part, const Json& channels, float length, const std::string& where) const {
        if (!channels.is_object()) fail(where, "must be an object of channels");
        PartTrack track{part, {}, {}, {}};
        for (const auto& [channel, keys] : channels.items()) {
            std::vector<VectorKey>* target = channel == "position"   ? &track.position
                                             : channel == "rotation" ? &track.rotation
                                             : channel == "scale"    ? &track.scale
                                                                     : nullptr;
            if (!target) fail(where + "." + channel, "unknown (position, rotation or scale)");
            *target = readKeys(keys, length, where + "." + channel);
        }
        return track;
    }

    // Gives keys in strictly growing time order, each within 0 and the length, both ends included.
    // For a length of 2, times 0, 0.5, 2 pass, while 0, 0.5, 0.5 fail at [2].
    std::vector<VectorKey> readKeys(const Json& keys, float length, const std::string& where) const {
        if (!keys.is_array() || keys.empty()) fail(where, "must be a list of keys [time, x, y, z]");
        std::vector<VectorKey> out;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Json& key = keys[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (!key.is_array() || key.size() != 4) fail(at, "must be [time, x, y, z]");
            // Types are checked before the get calls below, which would throw the JSON library's
            // own exception, and the Reader runs outside the try block in parse.
            for (const Json& number : key) {
                if (!number.is_number()) fail(at, "must be [time, x, y, z] of numbers");
            }
            const float time = key[0].get<float>();
            if (time < 0 || time > length) fail(at, "time must lie within the clip's length");
            if (!out.empty() && time <= out.back().time) fail(at, "times must grow");
            out.push_back({time, {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()}});
        }
        return out;
    }

    std::string fileName_;
};

// The line of a byte position (counted from 1, as the parser counts it).
std::size_t lineAt(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(text.size(), byte > 0 ? byte - 1 : 0);
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The parser's message without its own code and position, which the line replaces.
std::string syntaxProblem(const Json::parse_error& e) {
    const std::string what = e.what();
    const auto column = what.find("column ");
    const auto colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

} // namespace

ClipList ClipFile::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

ClipList ClipFile::parse(std::string_view json, const std::string& fileName) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::parse_error& e) { // bad syntax: "FILE:LINE: problem", as a text file's
        // This handler must come before the general one, as parse_error derives from exception and
        // would be caught there without its line.
        throw std::runtime_error(fileName + ":" + std::to_string(lineAt(json, e.byte)) + ": " + syntaxProblem(e));
    } catch (const Json::exception& e) { // numbers out of range
        throw std::runtime_error(fileName + ": " + e.what());
    }
    return Reader(fileName).clips(root);
}

} // namespace engine
