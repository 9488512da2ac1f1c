#pragma once
// Information and error lines of the program. Every line goes to all sinks: by default stderr,
// optionally the log file in the data folder, and any sink a test adds to read the exact texts.
#include "engine/core/Event.h"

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

    void info(std::string_view text);
    void error(std::string_view text);
    void write(LogLevel level, std::string_view text);

    // Returns an id for removeSink. Sinks receive the bare text, without level prefix.
    int addSink(Sink sink);
    void removeSink(int id);

    void setStderr(bool on) { toStderr_ = on; }
    // Appends to the file (created with its folder when missing). Returns false if it can't be opened.
    bool openFile(const std::filesystem::path& path);
    void closeFile();

private:
    Event<LogLevel, std::string_view> sinks_;
    bool toStderr_ = true;
    std::ofstream file_;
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
