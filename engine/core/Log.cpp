/*
 * Sends each line to stderr unless that is switched off, then to the log file if one is open, then
 * to the sinks. openForAppend sets fd_ and the starting size, writeToFile adds to that size, and
 * rotateFile runs when the next line would reach the limit. A failure to open or rotate closes the
 * file and is itself logged as an error line; from then on fd_ is -1 and lines skip the file until
 * openFile succeeds.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

Log::Log() = default;
Log::~Log() { closeFile(); }

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : "";
    if (toStderr_) {
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (fd_ >= 0) writeToFile(prefix, text);
    sinks_.raise(level, text);
}

int Log::addSink(Sink sink) { return sinks_.add(std::move(sink)); }

void Log::removeSink(int id) { sinks_.remove(id); }

bool Log::openFile(const std::filesystem::path& path, std::uintmax_t limit) {
    closeFile();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    filePath_ = path;
    fileLimit_ = limit;
    if (!openForAppend()) return false;
    // A file that earlier runs left at the limit is rotated before its first new line.
    if (fileSize_ >= fileLimit_) return rotateFile();
    return true;
}

bool Log::openForAppend() {
    // Not through a link: the log would grow, or be created, wherever it points.
    fd_ = ::open(filePath_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // errno is saved first because building the message may change it. ELOOP is how O_NOFOLLOW
        // reports a link.
        const int error = errno;
        reportFileFailure(error == ELOOP ? "the log file " + filePath_.string() +
                                               " is a symbolic link; refusing to follow it: the log goes to stderr only"
                                         : "cannot open the log file " + filePath_.string() + ": " +
                                               std::strerror(error) + "; the log goes to stderr only");
        return false;
    }
    struct stat status {};
    fileSize_ = ::fstat(fd_, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return true;
}

// With the default limit a text is cut at 8192 bytes; with a limit of 4000 it is cut at 1000.
void Log::writeToFile(const char* prefix, std::string_view text) {
    // One runaway line (a script's, a dump's) must not push out the lines before it.
    const std::size_t lineLimit = std::min<std::uintmax_t>(kLineLimit, fileLimit_ / 4);
    std::string line = prefix;
    if (text.size() > lineLimit) {
        // If the cut would split a UTF-8 character, it moves back to that character's first byte:
        // with one at bytes 8190 to 8192, cut goes from 8192 to 8190 and the character is left out
        // whole.
        std::size_t cut = lineLimit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut; // whole characters
        line.append(text.substr(0, cut));
        line += " [" + std::to_string(text.size() - cut) + " more bytes cut]";
    } else {
        line.append(text);
    }
    line += '\n';
    // With a limit of 1000 and 950 bytes written, a 50-byte line already rotates, since the file
    // must stay below the limit. An empty file is not rotated.
    if (fileSize_ > 0 && fileSize_ + line.size() >= fileLimit_ && !rotateFile()) return;
    // One write per line, straight to the file: a crash must not eat the last lines.
    if (::write(fd_, line.data(), line.size()) > 0) fileSize_ += line.size();
}

// One older file is kept, so the lines just before a rotation are still there to read.
bool Log::rotateFile() {
    // Closed first because openForAppend overwrites fd_, which would leak the old descriptor.
    closeFile();
    const std::string older = filePath_.string() + ".1";
    if (::rename(filePath_.c_str(), older.c_str()) != 0) {
        reportFileFailure("cannot rotate the log file " + filePath_.string() + " to " + older + ": " +
                          std::strerror(errno) + "; it is kept as it is and the log goes to stderr only");
        return false;
    }
    return openForAppend();
}

void Log::reportFileFailure(const std::string& text) {
    // write() skips the file once fd_ is negative, so the error line can't start another rotation.
    closeFile();
    write(LogLevel::Error, text);
}

void Log::closeFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// The sink holds `this`, so the destructor must remove it, and the log must outlive the capture.
LogCapture::LogCapture(Log& log) : log_(log) {
    id_ = log_.addSink([this](LogLevel level, std::string_view text) {
        // The text is copied, as the view is good just for the duration of the call.
        lines.emplace_back(text);
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
}

LogCapture::~LogCapture() { log_.removeSink(id_); }

// Compares whole lines: "disk" is not found in "disk full".
bool LogCapture::contains(std::string_view text) const {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

} // namespace engine
