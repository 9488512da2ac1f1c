#pragma once
// A list of listeners raised in the order they were added. Listeners may add or remove listeners
// (or destroy the control) while being raised: the list is copied for each raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint32_t;

    Id add(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void remove(Id id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { listeners_.clear(); }
    std::size_t count() const { return listeners_.size(); }

    void raise(Args... args) const {
        const auto snapshot = listeners_;
        for (const Entry& e : snapshot) e.call(args...);
    }

private:
    struct Entry {
        Id id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    Id lastId_ = 0;
};

} // namespace engine
