#pragma once
// A list of listeners raised in the order they were added, each with an id to remove it by: what the
// log's sinks, the renderer's overlay painters, the display's focus listeners and the controls'
// events are made of. Listeners may add or remove listeners (or destroy the owner) while being
// raised: the list is copied for each raise.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Id add(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void remove(Id id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { listeners_.clear(); }
    std::size_t count() const { return listeners_.size(); }

    bool empty() const { return listeners_.empty(); }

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
