#pragma once

#include <memory>

namespace platform {

// Gives an object a liveness token, so that a dispatcher holding a listener on one of its methods
// can tell the object is gone and skip the call instead of calling into freed memory. Derive from
// it (or from std::enable_shared_from_this and be owned by a shared_ptr) to register methods by
// raw pointer.
class Trackable {
public:
    Trackable() = default;
    // A copy is a different object with a life of its own.
    Trackable(const Trackable&) : token_(std::make_shared<char>()) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    [[nodiscard]] std::weak_ptr<const void> lifeToken() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

} // namespace platform
