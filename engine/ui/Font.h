#pragma once
// A font: one or more font files tried in order for each character (so a Latin font can fall back
// to a CJK one), rasterised on demand at each pixel size into a shared glyph atlas. Files are
// found at run time in the system font folders, either at once or when the font is first drawn with.
#include "engine/ui/GlyphAtlas.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Log;

class Font {
public:
    struct Glyph {
        const Texture* texture = nullptr; // null: nothing to draw (space, missing)
        glm::vec2 uvTopLeft{0};
        glm::vec2 uvBottomRight{0};
        glm::vec2 bearing{0}; // left and top of the bitmap from the pen on the baseline, y up
        glm::vec2 size{0};    // bitmap size in pixels
        float advance = 0;
    };
    struct Metrics {
        float ascent = 0;  // above the baseline
        float descent = 0; // below the baseline, positive
        float lineHeight = 0;
    };

    // Opens the files in order (the first is the main face). Files that can't be opened are logged
    // and skipped; null when none opened.
    static std::shared_ptr<Font> load(const std::vector<std::filesystem::path>& files, Log& log);
    // The same with file names looked up by findSystemFile. A name may end in "#N" for the Nth face
    // of a font collection ("NotoSansCJK-Regular.ttc#2"); the first face otherwise.
    static std::shared_ptr<Font> loadSystem(const std::vector<std::string>& fileNames, Log& log);
    // The same, with the files found and opened when the font is first asked for a glyph, a metric
    // or whether it is usable: a large collection costs milliseconds and megabytes to open, which a
    // run that never shows its language need not spend. Files missing then are logged then, to
    // `log`, which must outlive that first use.
    static std::shared_ptr<Font> loadSystemOnFirstUse(std::vector<std::string> fileNames, Log& log);
    // Searches $XDG_DATA_HOME/fonts, ~/.local/share/fonts, /usr/local/share/fonts, /usr/share/fonts.
    static std::optional<std::filesystem::path> findSystemFile(const std::string& fileName);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& glyph(char32_t character, int pixelSize);
    // Whether one of the faces has a glyph for the character (else the main face's box is drawn).
    bool provides(char32_t character);
    Metrics metrics(int pixelSize);
    const GlyphAtlas& atlas() const { return atlas_; }
    // The files that opened; a font opened on first use opens them now.
    const std::vector<std::filesystem::path>& files();
    // Whether at least one file opened (always for a font loaded at once); a font opened on first
    // use opens them now. A label draws with the UI's default font instead of an unusable one.
    bool usable();
    // A font opened on first use whose files are still on their way (the browser fetches some when
    // first asked for): not usable yet, but it will be.
    bool awaitingFiles() const { return pendingLog_ != nullptr; }
    // A font opened on first use goes back to waiting for its next use: its faces closed, its
    // glyphs and their pages freed (a collection's tables are megabytes). No label may show its
    // glyphs any more. Nothing for a font loaded at once, or one not opened.
    void closeUntilNextUse();
    bool opened() const { return !faces_.empty(); }

private:
    Font() = default;
    struct Face {
        TTF_Font* font;
        int pixelSize; // the size it is set to now
    };
    static constexpr int kFirstSize = 16;
    // The file's face set to this size; null when the size can't be set.
    TTF_Font* face(size_t index, int pixelSize);
    Glyph rasterise(char32_t character, int pixelSize);

    using FaceList = std::vector<std::pair<std::filesystem::path, long>>;
    static std::shared_ptr<Font> load(const FaceList& faces, Log& log);
    static FaceList findSystemFaces(const std::vector<std::string>& fileNames, Log& log);
    // "NotoSansCJK-Regular.ttc#2": the file's name and the face's index in it.
    static std::pair<std::string, long> fileAndFace(const std::string& name);
    // Opens the faces into this font; false when none opened.
    bool open(const FaceList& faces, Log& log);
    // A font opened on first use: its files, opened (and the log left) at the first call.
    void openPending();

    std::vector<std::string> pendingNames_;
    Log* pendingLog_ = nullptr;
    std::vector<std::string> firstUseNames_; // kept for closeUntilNextUse
    Log* firstUseLog_ = nullptr;

    std::vector<std::filesystem::path> files_;
    std::vector<Face> faces_; // one per file
    struct SizeCache {
        std::unordered_map<char32_t, Glyph> glyphs;
        std::optional<Metrics> metrics;
    };
    std::unordered_map<int, SizeCache> sizes_;
    GlyphAtlas atlas_;
};

} // namespace engine
