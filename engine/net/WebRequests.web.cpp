#include "engine/net/WebRequests.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

// In the browser a request is the page's fetch: https only, no redirect followed (a redirect ends the
// request as an error), aborted at the time limit. The answers wait in the page until poll() takes
// them, on the main thread, once a frame.
namespace engine {

struct WebRequests::Running {
    int id = 0;
    std::shared_ptr<WebRequest> request;
};

namespace {

bool isHttps(const std::string& url) { return url.rfind("https://", 0) == 0; }

// clang-format off
EM_JS(int, startFetch, (const char* address, int milliseconds), {
    const requests = Module.laneRunnerFetches || (Module.laneRunnerFetches = {next: 1, byId: new Map()});
    const id = requests.next++;
    const entry = {done: false, status: 0, text: "", error: ""};
    requests.byId.set(id, entry);
    const abort = new AbortController();
    const timer = setTimeout(function () { abort.abort(); }, milliseconds);
    fetch(UTF8ToString(address), {method: "GET", redirect: "error", signal: abort.signal, credentials: "omit"})
        .then(function (response) {
            entry.status = response.status;
            if (response.status >= 300) entry.error = "HTTP status " + response.status;
            return response.text().then(function (text) { entry.text = text; });
        })
        .catch(function (e) {
            entry.error = abort.signal.aborted ? "timed out" : "the request failed: " + e.message;
        })
        .finally(function () {
            clearTimeout(timer);
            entry.done = true;
        });
    return id;
});
// clang-format on

// 0 while running; then 1 and the answer's parts, each a malloc'd text the caller frees.
// clang-format off
EM_JS(int, takeFetch, (int id, int* status, char** text, char** error), {
    const requests = Module.laneRunnerFetches;
    const entry = requests && requests.byId.get(id);
    if (!entry || !entry.done) return 0;
    requests.byId.delete(id);
    HEAP32[status >> 2] = entry.status;
    HEAPU32[text >> 2] = laneRunnerText(entry.text);
    HEAPU32[error >> 2] = laneRunnerText(entry.error);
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
    auto request = std::make_shared<WebRequest>();
    if (!isHttps(url)) {
        request->done_ = true;
        request->error_ = "only https addresses are fetched: " + url;
        return request;
    }
    auto running = std::make_unique<Running>();
    running->request = request;
    running->id = startFetch(url.c_str(), static_cast<int>(options_.timeLimit.count()));
    running_.push_back(std::move(running));
    return request;
}

void WebRequests::poll() {
    std::erase_if(running_, [](const std::unique_ptr<Running>& running) {
        int status = 0;
        char* text = nullptr;
        char* error = nullptr;
        if (!takeFetch(running->id, &status, &text, &error)) return false;
        WebRequest& request = *running->request;
        request.status_ = status;
        request.text_ = taken(text);
        request.error_ = taken(error);
        request.done_ = true;
        return true;
    });
}

} // namespace engine
