#pragma once
// A web answer's body as it arrives, kept up to a limit in bytes. The first piece that would pass
// the limit ends the request and lets go of what came before, so a server that streams without
// end costs no more memory than the limit. Every platform's web requests keep their bodies here.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The most a web answer may bring unless the settings say otherwise: far more than the time
// service's one line, far less than a device can spare.
inline constexpr std::size_t kDefaultAnswerLimit = 1024 * 1024;

class AnswerBody {
public:
    explicit AnswerBody(std::size_t limit) : limit_(limit) {}

    // Adds a piece; false, with the body emptied, once the pieces would pass the limit.
    bool append(std::string_view piece) {
        if (passed_ || piece.size() > limit_ - text_.size()) {
            passed_ = true;
            std::string().swap(text_);
            return false;
        }
        text_.append(piece);
        return true;
    }

    bool passed() const { return passed_; }
    // The request's error once the limit was passed.
    std::string error() const {
        return "the answer is larger than " + std::to_string(limit_) + " bytes, the most a web answer may bring";
    }
    std::string take() { return std::move(text_); }

private:
    std::size_t limit_;
    std::string text_;
    bool passed_ = false;
};

} // namespace engine
