/*
 * Runs GET requests through libcurl's multi interface. get() sets up one easy handle per request
 * and joins it to the shared multi handle; poll() moves them all on and copies each finished
 * answer into the WebRequest the caller holds. Until then, running_ owns the handle's buffers.
 */
#include "engine/net/WebRequests.h"

#include "engine/net/CurlLibrary.h"

#include <algorithm>

namespace engine {

// Held by pointer because libcurl keeps raw addresses of the body, the error text and the struct
// itself, which must not move when running_ grows.
struct WebRequests::Running {
    explicit Running(std::size_t answerLimit) : body(answerLimit) {}
    CURL* easy = nullptr;
    std::shared_ptr<WebRequest> request;
    AnswerBody body;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// Taking fewer bytes than given makes the library end the request.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    return static_cast<AnswerBody*>(user)->append({data, size * count}) ? size * count : 0;
}

} // namespace

WebRequests::WebRequests() : WebRequests(Options{}) {}

WebRequests::WebRequests(Options options) : options_(std::move(options)) {}

// Requests still running are dropped: a caller's WebRequest stays valid but never becomes done.
WebRequests::~WebRequests() {
    if (!curl_) return; // never asked for anything
    for (auto& r : running_) {
        curl_->multiRemoveHandle(static_cast<CURLM*>(multi_), r->easy);
        curl_->easyCleanup(r->easy);
    }
    curl_->multiCleanup(static_cast<CURLM*>(multi_));
}

bool WebRequests::start(std::string& why) {
    if (curl_) return true;
    const CurlLibrary* curl = CurlLibrary::load(why);
    if (!curl) return false;
    multi_ = curl->multiInit();
    if (!multi_) {
        why = "the web request library cannot start a request";
        return false;
    }
    // Set last, so a non-null curl_ means multi_ is usable too; after a failure the next get()
    // tries again.
    curl_ = curl;
    return true;
}

std::shared_ptr<const WebRequest> WebRequests::get(const std::string& url) {
    if (std::string refused = refusal(url); !refused.empty()) return ended(std::move(refused));
    std::string why;
    CURL* easy = start(why) ? curl_->easyInit() : nullptr;
    if (!easy) return ended(why.empty() ? "the web request library cannot start a request" : why);
    auto request = std::make_shared<WebRequest>();
    auto running = std::make_unique<Running>(options_.answerLimit);
    running->request = request;
    running->easy = easy;
    const auto setopt = curl_->easySetopt;
    setopt(easy, CURLOPT_URL, url.c_str());
    setopt(easy, CURLOPT_HTTPGET, 1L);
    setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // A 302 therefore comes back as a plain answer, and poll() gives it the error "HTTP status
    // 302".
    setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeLimit.count()));
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.certificateAuthorities.empty()) {
        setopt(easy, CURLOPT_CAINFO, options_.certificateAuthorities.c_str());
    }
    setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    setopt(easy, CURLOPT_WRITEDATA, &running->body);
    setopt(easy, CURLOPT_ERRORBUFFER, running->errorText);
    setopt(easy, CURLOPT_PRIVATE, running.get());
    curl_->multiAddHandle(static_cast<CURLM*>(multi_), easy);
    running_.push_back(std::move(running));
    // Begins the transfer now rather than at the next frame; it may also finish other requests.
    poll();
    return request;
}

void WebRequests::poll() {
    // Also keeps multi_ from being used before the first request has created it.
    if (running_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    curl_->multiPerform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Running* running = nullptr;
        curl_->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &running);
        WebRequest& request = *running->request;
        request.text_ = running->body.take();
        // Tested before the result, since stopping the write makes libcurl report a failure of its
        // own; the text is already empty here.
        if (running->body.passed()) {
            request.error_ = running->body.error();
        } else if (message->data.result == CURLE_OK) {
            curl_->easyGetinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &request.status_);
            // The body of an error status is kept.
            request.error_ = statusError(request.status_);
        } else {
            // The status stays 0 here, while text that arrived before the failure, such as a
            // timeout, is kept.
            request.error_ = running->errorText[0] ? running->errorText : curl_->easyStrerror(message->data.result);
        }
        request.done_ = true;
        curl_->multiRemoveHandle(multi, message->easy_handle);
        curl_->easyCleanup(message->easy_handle);
        // The loop walks libcurl's messages, not running_, so erasing here does not disturb it.
        std::erase_if(running_, [&](const auto& r) { return r.get() == running; });
    }
}

} // namespace engine
