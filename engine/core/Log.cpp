#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

Log::Log() = default;

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : "";
    if (toStderr_) {
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (file_.is_open()) writeToFile(prefix, text);
    sinks_.raise(level, text);
}

int Log::addSink(Sink sink) { return sinks_.add(std::move(sink)); }

void Log::removeSink(int id) { sinks_.remove(id); }

bool Log::openFile(const std::filesystem::path& path, std::uintmax_t limit) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    filePath_ = path;
    fileLimit_ = limit;
    const auto size = std::filesystem::file_size(path, ec);
    fileSize_ = ec ? 0 : size;
    if (fileSize_ >= fileLimit_) {
        rotateFile();
    } else {
        file_.open(path, std::ios::app);
    }
    return file_.is_open();
}

void Log::writeToFile(const char* prefix, std::string_view text) {
    const std::uintmax_t size = std::strlen(prefix) + text.size() + 1;
    if (fileSize_ > 0 && fileSize_ + size >= fileLimit_) rotateFile();
    file_ << prefix << text << '\n';
    file_.flush(); // a crash must not eat the last lines
    fileSize_ += size;
}

// One older file is kept, so the lines just before a rotation are still there to read.
void Log::rotateFile() {
    file_.close();
    std::error_code ignored;
    std::filesystem::rename(filePath_, filePath_.string() + ".1", ignored);
    file_.open(filePath_, std::ios::trunc);
    fileSize_ = 0;
}

void Log::closeFile() { file_.close(); }

LogCapture::LogCapture(Log& log) : log_(log) {
    id_ = log_.addSink([this](LogLevel level, std::string_view text) {
        lines.emplace_back(text);
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
}

LogCapture::~LogCapture() { log_.removeSink(id_); }

bool LogCapture::contains(std::string_view text) const {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

} // namespace engine
