#pragma once

#include <cstdint>
#include <memory>

namespace platform::net {

class HttpClient;

// Names one request of an HttpClient. Copies name the same request. Safe to use after the
// request ended or the client is gone: cancel() then does nothing and active() is false.
// Dropping a handle does not cancel the request.
class HttpHandle {
public:
    HttpHandle() = default;

    void cancel();
    [[nodiscard]] bool active() const;
    [[nodiscard]] std::uint64_t id() const { return id_; }

private:
    friend class HttpClient;
    HttpHandle(HttpClient* client, std::weak_ptr<const void> alive, std::uint64_t id)
        : client_(client), alive_(std::move(alive)), id_(id) {}

    HttpClient* client_ = nullptr; // valid while alive_ holds
    std::weak_ptr<const void> alive_;
    std::uint64_t id_ = 0;
};

} // namespace platform::net
