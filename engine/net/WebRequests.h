#pragma once
// HTTP GET requests over libcurl, polled once a frame from the input step, so nothing blocks the
// frame and the answers arrive on the main thread. Only https addresses are fetched; every request
// ends within its time limit (5 s by default), follows no redirect, and ends with an error as soon
// as its answer's body passes the answer limit (1 MB by default). The library is loaded at
// the first request (CurlLibrary); where it cannot be, each request ends at once with the reason.
#include "engine/core/System.h"
#include "engine/net/AnswerBody.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct CurlLibrary;

class WebRequest {
public:
    bool done() const { return done_; }
    // Empty when the request completed with an answer (of any status); else why it did not.
    const std::string& error() const { return error_; }
    long status() const { return status_; }
    const std::string& text() const { return text_; }

private:
    friend class WebRequests;
    bool done_ = false;
    std::string error_;
    long status_ = 0;
    std::string text_;
};

class WebRequests : public System {
public:
    struct Options {
        std::chrono::milliseconds timeLimit{5000};
        // Certificates trusted instead of the system's (tests trust their own); empty: the system's.
        std::filesystem::path certificateAuthorities;
        // The most bytes an answer's body may hold; a longer one ends the request with an error and
        // no text.
        std::size_t answerLimit = kDefaultAnswerLimit;
    };
    WebRequests();
    explicit WebRequests(Options options);
    ~WebRequests() override;
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    void setOptions(Options options) { options_ = std::move(options); } // for requests started later
    // Starts a GET; an address that is not https ends the request at once with an error.
    std::shared_ptr<const WebRequest> get(const std::string& url);
    void onInput(World&) override { poll(); }
    // Moves the running requests on without waiting; done ones get their answer.
    void poll();

private:
    struct Running;
    // The rules both platforms' requests keep alike. An address that is not https is refused
    // (the refusal; none for an https one), ending the request before it begins; an answer whose
    // status is 300 or more (a redirect, never followed, or an error) ends it with an error (none
    // below 300).
    static std::string refusal(const std::string& url);
    static std::string statusError(long status);
    // A request ended with `why` before anything was sent.
    static std::shared_ptr<WebRequest> ended(std::string why);

    // Loads the library and makes the request set at the first request; false (and why) when it can't.
    bool start(std::string& why);

    Options options_;
    [[maybe_unused]] const CurlLibrary* curl_ = nullptr; // set once started; the browser's fetch needs none
    [[maybe_unused]] void* multi_ = nullptr;
    std::vector<std::unique_ptr<Running>> running_;
};

inline std::string WebRequests::refusal(const std::string& url) {
    return url.rfind("https://", 0) == 0 ? std::string() : "only https addresses are fetched: " + url;
}

inline std::string WebRequests::statusError(long status) {
    return status >= 300 ? "HTTP status " + std::to_string(status) : std::string();
}

inline std::shared_ptr<WebRequest> WebRequests::ended(std::string why) {
    auto request = std::make_shared<WebRequest>();
    request->done_ = true;
    request->error_ = std::move(why);
    return request;
}

} // namespace engine
