/*
 * Turns JSON text into linked dialog, flow, choice and style objects, in two passes. Builder::add
 * parses a text and creates an empty object per record. Builder::finish then fills them all, looks
 * for flows that hold themselves, and hands the maps over. Because creation ends before filling
 * starts, a name lookup that misses is a real error and not a matter of order. Fields sits between
 * the JSON and the objects: it checks types and remembers which names were asked for. Every
 * refusal is thrown as a FlowRecordError, so the first fault stops the load.
 */
#include "game/startup/FlowRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace Overture {

using nlohmann::json;

namespace {

// Marked noreturn so that callers may use it as the last statement of a path that would otherwise
// need a value. imageSettings cuts messages at the "': " written here, so the two must change
// together.
[[noreturn]] void fail(const std::string& file, const std::string& record, const std::string& problem) {
    throw FlowRecordError(file + ": record '" + record + "': " + problem);
}

int lineOf(const std::string& text, std::size_t byte) {
    byte = std::min(byte, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte), '\n'));
}

// Matches the name exactly, case included. The caller passes a complain that throws; the first
// value of the table is returned only if complain comes back.
template <class Enum, std::size_t N>
Enum enumNamed(const std::pair<Enum, const char*> (&names)[N], const std::string& text, const std::string& what,
               const std::function<void(const std::string&)>& complain) {
    for (const auto& [value, name] : names)
        if (text == name) return value;
    complain("unknown " + what + " '" + text + "'");
    return names[0].first;
}

constexpr std::pair<OVTDialogType, const char*> kDialogTypes[] = {{OVTDialogType::AcceptOnly, "AcceptOnly"},
                                                                  {OVTDialogType::AcceptAndDeny, "AcceptAndDeny"},
                                                                  {OVTDialogType::ToggleAndClose, "ToggleAndClose"}};
constexpr std::pair<OVTSource, const char*> kSources[] = {{OVTSource::LOCAL_TEXT, "LOCAL_TEXT"},
                                                          {OVTSource::DOWNLOAD_AND_SHOW, "DOWNLOAD_AND_SHOW"}};
using Comparison = OVT_FloatDialogChoice::Comparison;
constexpr std::pair<Comparison, const char*> kComparisons[] = {{Comparison::EqualTo, "EqualTo"},
                                                               {Comparison::GreaterThan, "GreaterThan"},
                                                               {Comparison::LessThan, "LessThan"},
                                                               {Comparison::GreaterThanEqualTo, "GreaterThanEqualTo"},
                                                               {Comparison::LessThanEqualTo, "LessThanEqualTo"}};
constexpr std::pair<ImageType, const char*> kImageTypes[] = {{ImageType::Simple, "Simple"},
                                                             {ImageType::Sliced, "Sliced"},
                                                             {ImageType::Tiled, "Tiled"},
                                                             {ImageType::Filled, "Filled"}};

// The fields of one record, read by name; reading marks a field as known, so what is left over at
// the end is a field of no such name (a typo), which is refused rather than ignored.
class Fields {
public:
    // The JSON object is held by reference and must outlive this reader; the two strings are kept
    // as its own.
    Fields(const json& object, std::string file, std::string record)
        : object_(object), file_(std::move(file)), record_(std::move(record)) {}

    [[noreturn]] void fail(const std::string& problem) const { Overture::fail(file_, record_, problem); }

    // The key is noted even when the object lacks it. A field written as null counts as present,
    // so the typed readers refuse it instead of falling back to the default.
    const json* find(const char* key) {
        seen_.insert(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    // For fields without a usable default; the read overloads stay silent about an absent field.
    const json& require(const char* key) {
        if (const json* value = find(key)) return *value;
        fail(std::string("missing field '") + key + "'");
    }

    // As in the other read overloads, an absent field leaves out untouched, so whatever default
    // the target already holds stands.
    void read(const char* key, bool& out) {
        if (const json* v = find(key)) out = typed<bool>(key, *v, v->is_boolean(), "true or false");
    }
    void read(const char* key, std::string& out) {
        if (const json* v = find(key)) out = typed<std::string>(key, *v, v->is_string(), "a text");
    }
    void read(const char* key, float& out) {
        if (const json* v = find(key)) out = number(key, *v);
    }
    // Accepts whole numbers as well as fractions, so both 3 and 3.0 will do.
    float number(const char* key, const json& v) const { return typed<float>(key, v, v.is_number(), "a number"); }

    // A bare text goes into the second member; the object form may give key, text or both. The
    // string tests come before the plain reads because value() with a text default throws the
    // library's own type error on, say, a number, and that would name neither file nor record.
    void read(const char* key, LocalizedText& out) {
        const json* v = find(key);
        if (!v) return;
        if (v->is_string()) {
            out = {"", v->get<std::string>()};
        } else if (v->is_object() && v->size() <= 2 && v->value("key", json("")).is_string() &&
                   v->value("text", json("")).is_string() && (v->contains("key") || v->contains("text"))) {
            out = {v->value("key", ""), v->value("text", "")};
        } else {
            fail(std::string("field '") + key + "' must be a text or {\"key\": ..., \"text\": ...}");
        }
    }
    // All four components are checked before the first is written, so a bad colour never leaves
    // out half changed.
    void read(const char* key, glm::vec4& out) {
        const json* v = find(key);
        if (!v) return;
        if (!v->is_array() || v->size() != 4 ||
            !std::all_of(v->begin(), v->end(), [](const json& c) { return c.is_number(); }))
            fail(std::string("field '") + key + "' must be four numbers r, g, b, a");
        for (int i = 0; i < 4; ++i) out[i] = (*v)[static_cast<std::size_t>(i)].get<float>();
    }
    // Goes through the text overload to get the same type check, then asks find again, because an
    // empty text in the file and an absent field both leave text empty. Only the absent one keeps
    // the default.
    template <class Enum, std::size_t N>
    void read(const char* key, Enum& out, const std::pair<Enum, const char*> (&names)[N]) {
        std::string text;
        read(key, text);
        if (find(key))
            out = enumNamed(names, text, std::string("'") + key + "'", [this](const std::string& p) { fail(p); });
    }
    // Appends to the list and does not replace it; entries keep their order and repeats are kept.
    void read(const char* key, std::vector<Platform>& out) {
        const json* v = find(key);
        if (!v) return;
        if (!v->is_array()) fail(std::string("field '") + key + "' must be a list of platform names");
        for (const json& entry : *v) {
            auto platform = entry.is_string() ? platformNamed(entry.get<std::string>()) : std::nullopt;
            if (!platform) fail(std::string("field '") + key + "' holds an unknown platform " + entry.dump());
            out.push_back(*platform);
        }
    }

    // Must run after the last read of the record: a valid field that has not been asked for yet
    // would be refused as unknown.
    void refuseUnknown() const {
        for (const auto& [key, value] : object_.items())
            if (!seen_.count(key)) fail("unknown field '" + key + "'");
    }

private:
    // The caller's test runs before get, so a wrong type is reported with file, record and field.
    template <class T>
    T typed(const char* key, const json& v, bool ok, const char* what) const {
        if (!ok) fail(std::string("field '") + key + "' must be " + what);
        return v.get<T>();
    }

    const json& object_;
    std::string file_;
    std::string record_;
    std::set<std::string, std::less<>> seen_;
};

} // namespace

// Used once: add for each text, then a single finish. It is nested in FlowRecords so that it can
// write the private maps.
class FlowRecords::Builder {
public:
    Builder() = default;
    // A copy would share the same flow objects, and its destructor would empty the entry lists
    // that the other builder still uses.
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    // Flows hold their entries by shared pointer, so a faulty set may hold a flow inside itself: its
    // records are let go of entry by entry, or the circle would keep them alive.
    ~Builder() {
        // After a successful finish the map is empty and this loop does nothing; it matters when
        // add or finish has thrown. The const_cast is allowed because declare created the objects
        // non-const.
        for (auto& [name, item] : records_.items_)
            if (auto* flow = dynamic_cast<const OVT_Flow*>(item.get()))
                const_cast<OVT_Flow*>(flow)->dialogsAndSubFlows.clear();
    }

    void add(const std::string& text, const std::string& file) {
        json document;
        try {
            document = json::parse(text);
        } catch (const json::parse_error& e) {
            // The library's message starts with a bracketed id such as "[json.exception...] "; the
            // cut two characters after the bracket drops it and the space.
            throw FlowRecordError(file + ":" + std::to_string(lineOf(text, e.byte)) + ": not valid JSON (" +
                                  std::string(e.what()).substr(std::string(e.what()).find(']') + 2) + ")");
        } catch (const json::exception& e) {
            // A number too large for any type, say: no place is known.
            throw FlowRecordError(file + ": not valid JSON (" +
                                  std::string(e.what()).substr(std::string(e.what()).find(']') + 2) + ")");
        }
        // The order matters: contains and the index operator come after the object test, and
        // indexing a missing key would insert it. The size test refuses any further top-level key.
        if (!document.is_object() || !document.contains("records") || !document["records"].is_array() ||
            document.size() != 1)
            throw FlowRecordError(file + ": must be an object with one list, \"records\"");
        int index = 0;
        for (const json& record : document["records"]) declare(record, file, index++);
    }

    // Call it after the last add, since filling resolves names against all declared records. If a
    // step throws, the objects are still in records_ and the destructor breaks their circles.
    FlowRecords finish() {
        for (Pending& p : pending_) fill(p);
        checkNoCycles();
        FlowRecords done = std::move(records_);
        // A moved-from map has no promised contents. The reset makes sure the destructor finds no
        // flow of the result, whose entries it would clear.
        records_ = FlowRecords{};
        return done;
    }

private:
    // Keeps its own copy of the JSON, because the parsed document ends with add while the record
    // is filled only in finish.
    struct Pending {
        std::string file;
        json record;
        std::string name;
        std::string kind;
    };

    // Creates the empty object and queues the record. Only name and kind are checked here; the
    // other fields wait for fill.
    void declare(const json& record, const std::string& file, int index) {
        // Stands in for the name until that is known, counted from 1 within each file: the record
        // at index 0 is reported as '#1'.
        const std::string placeholder = "#" + std::to_string(index + 1);
        if (!record.is_object()) fail(file, placeholder, "must be an object");
        const json name = record.value("name", json());
        if (!name.is_string() || name.get<std::string>().empty()) fail(file, placeholder, "needs a \"name\" text");
        const std::string recordName = name.get<std::string>();
        const json kind = record.value("kind", json());
        if (!kind.is_string()) fail(file, recordName, "needs a \"kind\" text");
        // One set of names covers all kinds, so a style and a flow cannot share a name although
        // they live in different maps.
        if (names_.count(recordName))
            fail(file, recordName, "a second record of this name (the first is in " + names_[recordName] + ")");
        names_[recordName] = file;
        // The kind picks both the class and the map. fill tests the same texts again and treats
        // whatever it does not list as an entry of items_, so a new kind stored elsewhere needs
        // its own branch there too.
        const std::string k = kind.get<std::string>();
        if (k == "Flow")
            records_.items_[recordName] = std::make_shared<OVT_Flow>();
        else if (k == "Dialog_Standard")
            records_.items_[recordName] = std::make_shared<OVT_Dialog_Standard>();
        else if (k == "Dialog_IOSTracking")
            records_.items_[recordName] = std::make_shared<OVT_Dialog_IOSTracking>();
        else if (k == "Dialog_AgeGate")
            records_.items_[recordName] = std::make_shared<OVT_Dialog_AgeGate>();
        else if (k == "Dialog_Language")
            records_.items_[recordName] = std::make_shared<OVT_Dialog_Language>();
        else if (k == "FloatDialogChoice")
            records_.choices_[recordName] = std::make_shared<OVT_FloatDialogChoice>();
        else if (k == "StringDialogChoice")
            records_.choices_[recordName] = std::make_shared<OVT_StringDialogChoice>();
        else if (k == "DialogStyle")
            records_.styles_[recordName] = std::make_shared<OVT_DialogStyle>();
        else
            fail(file, recordName, "unknown kind '" + k + "'");
        pending_.push_back({file, record, recordName, k});
    }

    // Records are made before they are filled, so that they may refer to each other in any order.
    template <class T>
    T& shell(const std::map<std::string, std::shared_ptr<const T>, std::less<>>& map, const std::string& name) {
        // The name must already be in this map: the lookup is not checked. declare guarantees it
        // for queued records, provided the caller picks the map that fits the kind.
        return const_cast<T&>(*map.find(name)->second);
    }
    template <class T, class Base>
    T& shellAs(const std::map<std::string, std::shared_ptr<const Base>, std::less<>>& map, const std::string& name) {
        return const_cast<T&>(dynamic_cast<const T&>(*map.find(name)->second));
    }

    void fill(Pending& p) {
        Fields f(p.record, p.file, p.name);
        // declare has already used these two; asking for them again only marks them as known, or
        // refuseUnknown would reject every record.
        f.find("kind");
        f.find("name");
        if (p.kind == "DialogStyle")
            fillStyle(f, shell(records_.styles_, p.name), p.name);
        else if (p.kind == "FloatDialogChoice")
            fillFloatChoice(f, shellAs<OVT_FloatDialogChoice>(records_.choices_, p.name));
        else if (p.kind == "StringDialogChoice")
            fillStringChoice(f, shellAs<OVT_StringDialogChoice>(records_.choices_, p.name));
        else
            fillItem(f, p);
        f.refuseUnknown();
    }

    // Reads the fields shared by all items first, then those of the concrete class. A field that
    // belongs to another class is never asked for, so refuseUnknown reports it: a URL on a flow,
    // for example.
    void fillItem(Fields& f, Pending& p) {
        OVT_FlowItem& item = shell(records_.items_, p.name);
        item.name = p.name;
        f.read("enable", item.enable);
        f.read("isCritical", item.isCritical);
        f.read("tag", item.tag);
        f.read("title", item.title);
        if (const json* style = f.find("appearance")) item.appearance = styleNamed(f, "appearance", *style);
        f.read("OnlyEnableOn", item.OnlyEnableOn);
        f.read("OnlyDisableOn", item.OnlyDisableOn);
        f.read("minIOSVersion", item.minIOSVersion);
        f.read("maxIOSVersion", item.maxIOSVersion);
        // The early return keeps flows away from the cast to OVT_DialogBase below, which throws on
        // a mismatch.
        if (p.kind == "Flow") return fillFlow(f, dynamic_cast<OVT_Flow&>(item));
        auto& dialog = dynamic_cast<OVT_DialogBase&>(item);
        f.read("RedirectsToWebsite", dialog.RedirectsToWebsite);
        f.read("URL", dialog.URL);
        if (auto* standard = dynamic_cast<OVT_Dialog_Standard*>(&dialog)) {
            f.read("dialogType", standard->dialogType, kDialogTypes);
            f.read("dialogSource", standard->dialogSource, kSources);
            f.read("localText", standard->localText);
            f.read("toggleText", standard->toggleText);
        }
    }

    void fillFlow(Fields& f, OVT_Flow& flow) {
        // Must be read before dialogChoice, whose indexes are checked against the finished list.
        if (const json* entries = f.find("dialogsAndSubFlows")) {
            if (!entries->is_array()) f.fail("field 'dialogsAndSubFlows' must be a list of record names");
            for (const json& entry : *entries) {
                // An empty entry ends a sequential run there.
                if (entry.is_null()) {
                    // The null takes up a position: in ["A", null, "B"], B has dialogIndex 2.
                    flow.dialogsAndSubFlows.push_back(nullptr);
                    continue;
                }
                if (!entry.is_string()) f.fail("field 'dialogsAndSubFlows' must be a list of record names (or null)");
                // Searches items_ only, so the name of a style or choice is refused here.
                auto it = records_.items_.find(entry.get<std::string>());
                if (it == records_.items_.end()) f.fail("'dialogsAndSubFlows' names no dialog or flow " + entry.dump());
                // The entry may still be unfilled. That does no harm, because the pointer is
                // shared and fill later changes the object in place.
                flow.dialogsAndSubFlows.push_back(it->second);
            }
        }
        f.read("chooseDialogFromPreviousResult", flow.chooseDialogFromPreviousResult);
        f.read("showAsMenu", flow.showAsMenu);
        f.read("denyButtonOnMenu", flow.denyButtonOnMenu);
        f.read("forceAppearanceOnChildren", flow.forceAppearanceOnChildren);
        if (const json* choices = f.find("dialogChoice")) {
            if (!choices->is_array()) f.fail("field 'dialogChoice' must be a list");
            for (const json& choice : *choices) flow.dialogChoice.push_back(choiceEntry(f, flow, choice));
        }
    }

    // Exactly two members, both named, leaves no room for an unknown one, so no Fields reader is
    // needed here.
    DialogChoiceEntry choiceEntry(Fields& f, const OVT_Flow& flow, const json& choice) {
        if (!choice.is_object() || choice.size() != 2 || !choice.contains("dialogIndex") ||
            !choice.contains("comparison"))
            f.fail("each 'dialogChoice' entry is {\"dialogIndex\": N, \"comparison\": NAME}");
        // Compared as written: a number past an int must not wrap into range, nor be named as what it
        // wraps to.
        const json& given = choice["dialogIndex"];
        if (!given.is_number_integer()) f.fail("field 'dialogIndex' must be a whole number");
        const std::size_t items = flow.dialogsAndSubFlows.size();
        // The parser stores a negative number as signed, so -1 fails the first test. With three
        // items, 0 to 2 pass and 3 is refused; with no items, every index is. 4294967297 is
        // compared in 64 bits, where a cast to a 32-bit int would have made it 1.
        if (!given.is_number_unsigned() || given.get<std::uint64_t>() >= items)
            f.fail("'dialogIndex' " + given.dump() + " is out of range (the flow has " + std::to_string(items) +
                   " items)");
        const int index = static_cast<int>(given.get<std::uint64_t>());
        const json& name = choice["comparison"];
        // A value that is not a text is sent to end(), so it gets the same message as an unknown
        // name.
        auto it = name.is_string() ? records_.choices_.find(name.get<std::string>()) : records_.choices_.end();
        if (it == records_.choices_.end()) f.fail("'comparison' names no choice record " + name.dump());
        return {index, it->second};
    }

    // Returns a pointer to the shared style, not a copy: all items naming it see the same object,
    // even if it is filled after them.
    std::shared_ptr<const OVT_DialogStyle> styleNamed(Fields& f, const char* key, const json& name) {
        auto it = name.is_string() ? records_.styles_.find(name.get<std::string>()) : records_.styles_.end();
        if (it == records_.styles_.end()) f.fail(std::string("'") + key + "' names no style record " + name.dump());
        return it->second;
    }

    void fillStyle(Fields& f, OVT_DialogStyle& style, const std::string& name) {
        // The record's name is the default and has to be set before the read, which overwrites it
        // only if the field is present.
        style.styleName = name;
        f.read("styleName", style.styleName);
        const std::pair<const char*, OVT_ImageSettings*> parts[] = {{"dialogBackground", &style.dialogBackground},
                                                                    {"acceptButton", &style.acceptButton},
                                                                    {"denyButton", &style.denyButton},
                                                                    {"closeButton", &style.closeButton},
                                                                    {"menuButton", &style.menuButton},
                                                                    {"pageLeft", &style.pageLeft},
                                                                    {"pageRight", &style.pageRight},
                                                                    {"dropDown", &style.dropDown}};
        // A part that is absent keeps what the style was constructed with. One that is present is
        // replaced whole, so members it leaves out take the defaults of OVT_ImageSettings and not
        // earlier values of the style.
        for (const auto& [key, settings] : parts)
            if (const json* v = f.find(key)) *settings = imageSettings(f, key, *v);
        f.read("sliderColor", style.sliderColor);
    }

    OVT_ImageSettings imageSettings(Fields& outer, const char* key, const json& v) {
        if (!v.is_object()) outer.fail(std::string("field '") + key + "' must be an object");
        OVT_ImageSettings settings;
        // A reader of its own, so that unknown fields inside the part are refused separately from
        // those of the style.
        Fields f(v, "", "");
        try {
            f.read("sprite", settings.sprite);
            f.read("color", settings.color);
            f.read("material", settings.material);
            f.read("imageType", settings.imageType, kImageTypes);
            f.refuseUnknown();
        } catch (const FlowRecordError& e) {
            // Name the part of the style the fault is in.
            const std::string text = e.what();
            // Drops the inner file and record prefix, then lets outer add the real one. A misspelt
            // field in style 'Dark' ends as: record 'Dark': 'acceptButton': unknown field 'tint'.
            outer.fail(std::string("'") + key + "': " + text.substr(text.find("': ") + 3));
        }
        return settings;
    }

    void fillFloatChoice(Fields& f, OVT_FloatDialogChoice& choice) {
        // The enum read accepts an absent field silently, so presence is enforced first; otherwise
        // a missing comparison would quietly become the default one.
        f.require("comparison");
        f.read("comparison", choice.comparison, kComparisons);
        choice.number = f.number("number", f.require("number"));
    }

    void fillStringChoice(Fields& f, OVT_StringDialogChoice& choice) {
        // Only absence is refused; an empty text is a valid value to compare with.
        f.require("stringVal");
        f.read("stringVal", choice.stringVal);
    }

    // A flow that contains itself would send every walk round for ever. Each flow is walked once,
    // from the records in name order, with a list of its own instead of the call stack (a chain of
    // flows may be thousands deep): a flow met again while its walk is still under way contains
    // itself; one whose walk ended holds no circle and is not walked again.
    void checkNoCycles() {
        // A flow absent from the map has not been met. With A holding B and C, and both holding D,
        // D is Ended when C reaches it and is skipped; with A holding B and B holding A, A is
        // still Underway and the load fails.
        enum class Walk { Underway, Ended };
        std::unordered_map<const OVT_Flow*, Walk> walked;
        struct Step {
            const OVT_Flow* flow;
            std::size_t next; // the entry looked at next
        };
        std::vector<Step> path;
        for (const auto& [name, item] : records_.items_) {
            const auto* root = dynamic_cast<const OVT_Flow*>(item.get());
            // try_emplace both tests and marks: it inserts nothing when an earlier root already
            // reached this flow.
            if (!root || !walked.try_emplace(root, Walk::Underway).second) continue;
            path.push_back({root, 0});
            while (!path.empty()) {
                // Taken afresh in each round, because push_back may move the steps and leave an
                // older reference dangling.
                Step& step = path.back();
                if (step.next == step.flow->dialogsAndSubFlows.size()) {
                    walked[step.flow] = Walk::Ended;
                    path.pop_back();
                    continue;
                }
                // The index advances before anything is pushed, so the walk resumes at the
                // following entry. Dialogs and null entries both give a null cast and are passed
                // over.
                const auto* nested = dynamic_cast<const OVT_Flow*>(step.flow->dialogsAndSubFlows[step.next++].get());
                if (!nested) continue;
                const auto [seen, first] = walked.try_emplace(nested, Walk::Underway);
                if (first)
                    path.push_back({nested, 0});
                else if (seen->second == Walk::Underway)
                    fail(names_[name], name, "flow '" + nested->name + "' contains itself");
            }
        }
    }

    FlowRecords records_;
    std::map<std::string, std::string, std::less<>> names_; // record name -> its file
    // Filled in order of declaration, which also decides which of several faults is reported
    // first.
    std::vector<Pending> pending_;
};

// A single text must be complete in itself, as references can reach only the records it declares.
FlowRecords FlowRecords::parse(const std::string& text, const std::string& file) {
    Builder builder;
    builder.add(text, file);
    return builder.finish();
}

FlowRecords FlowRecords::load(const std::filesystem::path& folder) {
    Builder builder;
    std::error_code error;
    // The overload with an error code gives false where the other would throw, so a path that is
    // missing or is not a folder yields an empty set.
    if (!std::filesystem::is_directory(folder, error)) return builder.finish();
    std::vector<std::filesystem::path> files;
    // Looks at the folder itself, not at subfolders, and compares the extension exactly: "a.JSON"
    // is left out.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting makes the load repeatable, including which file is
    // called the first when a name occurs twice.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Also catches a file that did not open, as the stream is then already in a failed state.
        // An empty file passes here and is refused by the parser.
        if (!in) throw FlowRecordError(path.string() + ": cannot be read");
        builder.add(text.str(), path.string());
    }
    return builder.finish();
}

// The maps' std::less<> lets a string_view be looked up without building a string. An unknown name
// gives null, and a returned pointer keeps its item alive after this object is gone.
std::shared_ptr<const OVT_FlowItem> FlowRecords::item(std::string_view name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

// Null has two meanings here: no such item, or an item that is a dialog and not a flow.
std::shared_ptr<const OVT_Flow> FlowRecords::flow(std::string_view name) const {
    return std::dynamic_pointer_cast<const OVT_Flow>(item(name));
}

std::shared_ptr<const OVT_DialogStyle> FlowRecords::style(std::string_view name) const {
    auto it = styles_.find(name);
    return it == styles_.end() ? nullptr : it->second;
}

} // namespace Overture
