/*
 * Finds font files, opens them as an ordered list of fallback faces, and turns characters into
 * trimmed glyph images in a shared atlas, with line metrics per pixel size. A font is either
 * opened at load time or holds just its file names until first use; the query methods call
 * openPending() first to settle that. Glyphs and metrics are cached by pixel size, while every
 * size shares one TTF_Font per face, which face() resizes on demand. closeUntilNextUse() drops
 * faces, caches and atlas together and returns a first-use font to its waiting state.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/ui/FontFiles.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Folders in search order, the user's before the system's, so a user's copy of a file wins. An
// environment variable that is set but empty counts as unset.
std::vector<std::filesystem::path> fontFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) folders.emplace_back(data);
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
        folders.push_back(std::filesystem::path(home) / ".fonts");
    }
    folders.emplace_back("/usr/local/share/fonts");
    folders.emplace_back("/usr/share/fonts");
    return folders;
}

bool ensureTtf(Log& log) {
    // TTF_Init() counts its calls, so an already running library is not started again.
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    log.error(std::string("font library failed to start: ") + TTF_GetError());
    return false;
}

} // namespace

// Walks each folder with its subfolders and returns the first regular file whose name matches
// exactly, including case. Errors go to `ec` instead of being thrown: a folder that is missing or
// can't be walked further gives way to the next one.
std::optional<std::filesystem::path> Font::findSystemFile(const std::string& fileName) {
    for (const auto& folder : fontFolders()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) continue;
        auto it = std::filesystem::recursive_directory_iterator(
            folder, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // An error left in `ec` by this check doesn't end the walk, because increment() sets
            // `ec` anew before the loop tests it.
            if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
        }
    }
    return std::nullopt;
}

// Splits "name#index" for files holding several faces. Only one or two digits after the last '#'
// count as an index, which also keeps std::stol within range: "a.ttc#12" gives {"a.ttc", 12},
// while "a.ttc#123" and "a.ttc#" stay whole file names with face 0.
std::pair<std::string, long> Font::fileAndFace(const std::string& name) {
    if (const auto hash = name.rfind('#'); hash != std::string::npos && hash + 1 < name.size() &&
                                           name.find_first_not_of("0123456789", hash + 1) == std::string::npos &&
                                           name.size() - hash <= 3) {
        return {name.substr(0, hash), std::stol(name.substr(hash + 1))};
    }
    return {name, 0};
}

Font::FaceList Font::findSystemFaces(const std::vector<std::string>& fileNames, Log& log) {
    FaceList faces;
    for (const std::string& name : fileNames) {
        const auto [file, index] = fileAndFace(name);
        if (auto path = findSystemFile(file)) {
            faces.emplace_back(*path, index);
        } else {
            // A missing file is logged and skipped; the faces found keep their order, and so their
            // priority.
            log.error("font file not found in the system font folders: " + file);
        }
    }
    return faces;
}

std::shared_ptr<Font> Font::loadSystem(const std::vector<std::string>& fileNames, Log& log) {
    return load(findSystemFaces(fileNames, log), log);
}

// Touches no file yet. `log` is kept by address for the later opening, so it must outlive the
// font.
std::shared_ptr<Font> Font::loadSystemOnFirstUse(std::vector<std::string> fileNames, Log& log) {
    std::shared_ptr<Font> font(new Font());
    // Copied here because the names are moved into firstUseNames_ below; that second set survives
    // the opening and lets closeUntilNextUse() start over.
    font->pendingNames_ = fileNames;
    font->pendingLog_ = &log;
    font->firstUseNames_ = std::move(fileNames);
    font->firstUseLog_ = &log;
    return font;
}

std::shared_ptr<Font> Font::load(const std::vector<std::filesystem::path>& files, Log& log) {
    FaceList faces;
    for (const auto& file : files) faces.emplace_back(file, 0);
    return load(faces, log);
}

std::shared_ptr<Font> Font::load(const FaceList& faces, Log& log) {
    std::shared_ptr<Font> font(new Font());
    // One opened face is enough; null is returned when none could be opened.
    return font->open(faces, log) ? font : nullptr;
}

bool Font::open(const FaceList& faces, Log& log) {
    if (!ensureTtf(log)) return false;
    for (const auto& [file, index] : faces) {
        // One face per file, resized as labels ask for sizes: a face per size would read the
        // file's tables and set up hinting again each time.
        TTF_Font* face = TTF_OpenFontIndex(file.c_str(), kFirstSize, index);
        if (!face) {
            log.error("cannot open the font " + file.string() + ": " + TTF_GetError());
            continue;
        }
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        // faces_ and files_ grow together, so one index serves both. A face that failed to open
        // takes no slot.
        faces_.push_back({face, kFirstSize});
        files_.push_back(file);
    }
    return !files_.empty();
}

// A non-null pendingLog_ marks a font still waiting to be opened. While any of its files has not
// arrived the font stays waiting, and the next query tries again.
void Font::openPending() {
    if (!pendingLog_) return;
    for (const std::string& name : pendingNames_)
        if (!fontFileArrived(fileAndFace(name).first)) return; // asked for now; opened once it is here
    Log& log = *pendingLog_;
    // Cleared before opening, so a failed opening is not repeated, with its folder walks and log
    // lines, on each later query.
    pendingLog_ = nullptr;
    open(findSystemFaces(std::exchange(pendingNames_, {}), log), log);
}

// Does nothing for a font opened at load time, which has no names to reopen from, or for one still
// waiting. References obtained from glyph() end here, since the cache holding them is cleared.
void Font::closeUntilNextUse() {
    if (!firstUseLog_ || pendingLog_) return;
    for (const Face& face : faces_) TTF_CloseFont(face.font);
    faces_.clear();
    files_.clear();
    sizes_.clear();
    atlas_ = GlyphAtlas();
    pendingNames_ = firstUseNames_;
    pendingLog_ = firstUseLog_;
}

const std::vector<std::filesystem::path>& Font::files() {
    openPending();
    return files_;
}

bool Font::usable() {
    openPending();
    return !files_.empty();
}

Font::~Font() {
    for (const Face& face : faces_) TTF_CloseFont(face.font);
}

// The returned face is shared by all sizes: after face(0, 40), a call of face(0, 24) resizes that
// same TTF_Font. Use the result before asking for another size. Null means no such face or a
// failed resize.
TTF_Font* Font::face(size_t index, int pixelSize) {
    openPending();
    if (index >= faces_.size()) return nullptr;
    Face& face = faces_[index];
    if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.pixelSize = pixelSize;
    }
    return face.font;
}

Font::Metrics Font::metrics(int pixelSize) {
    openPending();
    SizeCache& cache = sizes_[pixelSize];
    if (!cache.metrics) {
        Metrics m;
        // The tallest face decides, so a line mixing scripts never overlaps the next one.
        for (size_t i = 0; i < files_.size(); ++i) {
            TTF_Font* f = face(i, pixelSize);
            if (!f) continue;
            m.ascent = std::max(m.ascent, static_cast<float>(TTF_FontAscent(f)));
            // SDL_ttf gives the descent as a negative number below the baseline; it is stored as a
            // positive length.
            m.descent = std::max(m.descent, static_cast<float>(-TTF_FontDescent(f)));
            m.lineHeight = std::max(m.lineHeight, static_cast<float>(TTF_FontLineSkip(f)));
        }
        // Ascent and descent may come from different faces: 30 and 8 in one, 26 and 12 in another,
        // each with a line skip of 38, need 30 + 12 = 42.
        m.lineHeight = std::max(m.lineHeight, m.ascent + m.descent);
        cache.metrics = m;
    }
    return *cache.metrics;
}

const Font::Glyph& Font::glyph(char32_t character, int pixelSize) {
    openPending();
    SizeCache& cache = sizes_[pixelSize];
    auto it = cache.glyphs.find(character);
    if (it == cache.glyphs.end()) it = cache.glyphs.emplace(character, rasterise(character, pixelSize)).first;
    return it->second;
}

// Reads the faces at whatever size they have, as the characters a face covers don't depend on it.
bool Font::provides(char32_t character) {
    openPending();
    for (size_t i = 0; i < files_.size(); ++i)
        if (TTF_GlyphIsProvided32(faces_[i].font, character)) return true;
    return false;
}

Font::Glyph Font::rasterise(char32_t character, int pixelSize) {
    Glyph g;
    TTF_Font* chosen = nullptr;
    for (size_t i = 0; i < files_.size() && !chosen; ++i) {
        TTF_Font* f = face(i, pixelSize);
        // The first face that has the character wins, so the order of the list is the fallback
        // order.
        if (f && TTF_GlyphIsProvided32(f, character)) chosen = f;
    }
    if (!chosen) {
        // No face has it: show the main face's replacement box rather than nothing.
        chosen = face(0, pixelSize);
        if (!chosen) return g;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(chosen, character, &minX, &maxX, &minY, &maxY, &advance) != 0) return g;
    // Set before the early returns below, so a space, or a glyph whose drawing fails, still moves
    // the pen.
    g.advance = static_cast<float>(advance);
    if (maxX <= minX || maxY <= minY) return g; // blank, such as a space

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(chosen, character, SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0); // bytes R, G, B, A
    SDL_FreeSurface(rendered);
    if (!surface) return g;

    // Trim to the covered pixels; the pen sits at x = max(0, -minX) and the baseline at the ascent.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // The bounds start inverted; if no pixel is covered, `right` stays below `left` and the glyph
    // gets no image.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, which may be larger than the width times 4.
        const std::uint8_t* row = pixels + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= left) {
        const int w = right - left + 1;
        const int h = bottom - top + 1;
        std::vector<std::uint8_t> coverage(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* src = pixels + static_cast<size_t>(top + y) * surface->pitch;
            // Only alpha is kept, one byte per pixel in tightly packed rows.
            for (int x = 0; x < w; ++x) coverage[static_cast<size_t>(y) * w + x] = src[(left + x) * 4 + 3];
        }
        const GlyphAtlas::Placement placed = atlas_.place(w, h, coverage.data());
        if (placed.texture) {
            const float page = static_cast<float>(placed.pageSize);
            g.texture = placed.texture;
            // Texture coordinates are fractions of the page: x = 64 on a page of 512 gives 0.125.
            g.uvTopLeft = glm::vec2(placed.x, placed.y) / page;
            g.uvBottomRight = glm::vec2(placed.x + w, placed.y + h) / page;
            g.size = glm::vec2(w, h);
            const int penX = std::max(0, -minX);
            // Offset from the pen to the image's left edge, and height of its top above the
            // baseline. With minX = -2, left = 0, ascent 30 and top = 8, penX is 2 and the bearing
            // is (-2, 22).
            g.bearing = glm::vec2(left - penX, TTF_FontAscent(chosen) - top);
        }
    }
    SDL_FreeSurface(surface);
    return g;
}

} // namespace engine
