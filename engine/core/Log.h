#pragma once
// Information and error lines of the program. Every line goes to all sinks: by default stderr,
// optionally the log file in the data folder, and any sink a test adds to read the exact texts.
#include "engine/core/Event.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text);
    void error(std::string_view text);
    void write(LogLevel level, std::string_view text);

    // Returns an id for removeSink. Sinks receive the bare text, without level prefix.
    int addSink(Sink sink);
    void removeSink(int id);

    void setStderr(bool on) { toStderr_ = on; }
    // Appends to the file (created with its folder when missing). Returns false, with an error
    // line saying why, if it can't be opened; a symbolic link is not followed.
    // The file stays below `limit` bytes: when a line would take it there, it becomes FILE.1
    // (replacing the one before) and a new file starts; a line longer than kLineLimit (or a
    // quarter of `limit`) is cut. When FILE.1 can't be replaced, the file is kept as it is and
    // no more lines go to it.
    bool openFile(const std::filesystem::path& path, std::uintmax_t limit = kFileLimit);
    void closeFile();

    static constexpr std::uintmax_t kFileLimit = std::uintmax_t{1} << 20;
    static constexpr std::size_t kLineLimit = 8192;

private:
    Event<LogLevel, std::string_view> sinks_;
    bool toStderr_ = true;
    void writeToFile(const char* prefix, std::string_view text);
    // False, with the file closed and left as it was, when the older file can't be replaced.
    bool rotateFile();
    bool openForAppend();
    // Closes the file, which is the one that failed, and says so to stderr and the sinks.
    void reportFileFailure(const std::string& text);

    int fd_ = -1;
    std::filesystem::path filePath_;
    std::uintmax_t fileLimit_ = kFileLimit;
    std::uintmax_t fileSize_ = 0;
};

// Collects lines for tests: `lines` holds the texts in order, `errors` only the error lines.
class LogCapture {
public:
    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
    std::vector<std::string> errors;
    bool contains(std::string_view text) const;

private:
    Log& log_;
    int id_;
};

} // namespace engine
