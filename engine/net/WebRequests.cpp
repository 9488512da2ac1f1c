#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {

struct WebRequests::Running {
    CURL* easy = nullptr;
    std::shared_ptr<WebRequest> request;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool isHttps(const std::string& url) { return url.rfind("https://", 0) == 0; }

} // namespace

WebRequests::WebRequests() : WebRequests(Options{}) {}

WebRequests::WebRequests(Options options) : options_(std::move(options)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

WebRequests::~WebRequests() {
    for (auto& r : running_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), r->easy);
        curl_easy_cleanup(r->easy);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<const WebRequest> WebRequests::get(const std::string& url) {
    auto request = std::make_shared<WebRequest>();
    if (!isHttps(url)) {
        request->done_ = true;
        request->error_ = "only https addresses are fetched: " + url;
        return request;
    }
    auto running = std::make_unique<Running>();
    running->request = request;
    CURL* easy = curl_easy_init();
    running->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.certificateAuthorities.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, options_.certificateAuthorities.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->text_);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, running.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    running_.push_back(std::move(running));
    poll();
    return request;
}

void WebRequests::poll() {
    if (running_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Running* running = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &running);
        WebRequest& request = *running->request;
        if (message->data.result == CURLE_OK) {
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &request.status_);
            // A redirect (never followed) or an error status counts as an error, with its body kept.
            if (request.status_ >= 300) request.error_ = "HTTP status " + std::to_string(request.status_);
        } else {
            request.error_ = running->errorText[0] ? running->errorText : curl_easy_strerror(message->data.result);
        }
        request.done_ = true;
        curl_multi_remove_handle(multi, message->easy_handle);
        curl_easy_cleanup(message->easy_handle);
        std::erase_if(running_, [&](const auto& r) { return r.get() == running; });
    }
}

} // namespace engine
