#include "engine/net/WebRequests.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

// In the browser a request is the page's fetch: https only, no redirect followed (a redirect ends the
// request as an error), aborted at the time limit, and read piece by piece, ending it at once when
// the body would pass the answer limit. The answers wait in the page until poll() takes them, on
// the main thread, once a frame.
namespace engine {

struct WebRequests::Running {
    explicit Running(std::size_t answerLimit) : body(answerLimit) {}
    int id = 0;
    std::shared_ptr<WebRequest> request;
    AnswerBody body;
};

namespace {

// The fetch itself is the page's (lanerunner.pre.js: Module.laneRunnerFetch), where the browser tests
// reach it too.
// clang-format off
EM_JS(int, startFetch, (const char* address, int milliseconds, double limit), {
    const requests = Module.laneRunnerFetches || (Module.laneRunnerFetches = {next: 1, byId: new Map()});
    const id = requests.next++;
    requests.byId.set(id, Module.laneRunnerFetch(UTF8ToString(address), milliseconds, limit));
    return id;
}); // clang-format on

// 0 while running; then 1 and the answer's parts, each a malloc'd text the caller frees; `tooLarge`
// 1 when the body passed the limit.
// clang-format off
EM_JS(int, takeFetch, (int id, int* status, char** text, char** error, int* tooLarge), {
    const requests = Module.laneRunnerFetches;
    const entry = requests && requests.byId.get(id);
    if (!entry || !entry.done) return 0;
    requests.byId.delete(id);
    HEAP32[status >> 2] = entry.status;
    HEAPU32[text >> 2] = laneRunnerText(entry.text);
    HEAPU32[error >> 2] = laneRunnerText(entry.error);
    HEAP32[tooLarge >> 2] = entry.tooLarge ? 1 : 0;
    return 1;
});

EM_JS(void, forgetFetch, (int id), {
    if (Module.laneRunnerFetches) Module.laneRunnerFetches.byId.delete(id);
});
// clang-format on

std::string taken(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

} // namespace

WebRequests::WebRequests() : WebRequests(Options{}) {}

WebRequests::WebRequests(Options options) : options_(std::move(options)) {}

WebRequests::~WebRequests() {
    for (const auto& r : running_) forgetFetch(r->id);
}

bool WebRequests::start(std::string&) { return true; }

std::shared_ptr<const WebRequest> WebRequests::get(const std::string& url) {
    if (std::string refused = refusal(url); !refused.empty()) return ended(std::move(refused));
    auto request = std::make_shared<WebRequest>();
    auto running = std::make_unique<Running>(options_.answerLimit);
    running->request = request;
    running->id = startFetch(url.c_str(), static_cast<int>(options_.timeLimit.count()),
                             static_cast<double>(options_.answerLimit));
    running_.push_back(std::move(running));
    return request;
}

void WebRequests::poll() {
    std::erase_if(running_, [](const std::unique_ptr<Running>& running) {
        int status = 0;
        char* text = nullptr;
        char* error = nullptr;
        int tooLarge = 0;
        if (!takeFetch(running->id, &status, &text, &error, &tooLarge)) return false;
        WebRequest& request = *running->request;
        request.status_ = status;
        const std::string body = taken(text);
        const std::string why = taken(error);
        // The page stopped reading past the limit; what it kept goes through the same body.
        if (tooLarge || !running->body.append(body)) {
            request.error_ = running->body.error();
        } else {
            request.text_ = running->body.take();
            request.error_ = why.empty() ? statusError(status) : why;
        }
        request.done_ = true;
        return true;
    });
}

} // namespace engine
