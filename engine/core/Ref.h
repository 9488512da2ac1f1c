#pragma once
// Checked references to scene objects and components, held across frames where the target may be
// destroyed meanwhile: get() returns nullptr once the target is gone (after the end-of-frame cleanup).
#include <memory>

namespace engine {

struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point to.
class Tracked {
public:
    Tracked() : token_(std::make_shared<LifeToken>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

protected:
    void markDead() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = target->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}

    T* get() const {
        auto token = token_.lock();
        return token && token->alive ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    std::weak_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

} // namespace engine
