#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpCallbacks.h"
#include "platform/net/HttpHandle.h"
#include "platform/net/HttpRequest.h"

namespace platform::net {
class HttpClient;
}

namespace platform::media {

// Fetches the bytes of one address for the loaders of pictures, sounds and videos: web addresses
// through the HTTP client, everything else (a "file://" address or a native path, as the disk
// cache hands them out) from the file layer's worker. Both report through the same callbacks and
// always on a later main-loop pass, never inside load().
class ByteSource {
public:
    // Null client: HttpClient::instance().
    explicit ByteSource(net::HttpClient* client = nullptr);
    ~ByteSource();
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    // True for addresses that name a local file: "file:" addresses and text without a scheme.
    [[nodiscard]] static bool isLocalAddress(std::string_view url);
    // The native path of a local address ("file:///a/b" and "/a/b" both give "/a/b").
    [[nodiscard]] static std::string nativePathOf(std::string_view url);

    // Starts a load; one under way is closed first and reports nothing more. A missing file is an
    // I/O error (id 2032), as a failed download is.
    void load(net::HttpRequest request, net::HttpCallbacks callbacks);
    void close();
    [[nodiscard]] bool loading() const;

private:
    net::HttpClient* client_;
    net::HttpHandle handle_;
    // Liveness of the current file read: replaced by close() so that a late report is dropped.
    std::shared_ptr<int> fileToken_;
};

} // namespace platform::media
