#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/MainLoop.h"
#include "platform/net/HttpTransport.h"

namespace platform::net {

// HTTP through libcurl's multi interface. The transfers advance in a main-loop poller, which is
// registered only while a transfer is running, so an idle program does not spin. Redirects are
// followed (at most 10, http and https only); "Expect: 100-continue" is never sent, so a POST does
// not wait for a go-ahead. Cookies are kept in memory and shared by all transfers of the transport,
// as the runtime's HTTP stack manages them for every loader of the application.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void start(TransferId id, const HttpRequest& request, TransferEvents events) override;
    void cancel(TransferId id) override;
    bool advanceUnreported(double maxWaitMs) override;
    [[nodiscard]] bool hasEndedUnreported() const override;

    [[nodiscard]] std::size_t runningCount() const { return transfers_.size(); }

    // One round of work: advances the transfers and reports what happened. The poller calls it.
    void poll();

    struct Transfer; // one easy handle and what its callbacks gathered

private:
    void removeTransfer(TransferId id);
    // Lets libcurl work and marks the transfers it has finished; reports nothing.
    void perform();
    void updatePoller();

    void* multi_ = nullptr; // CURLM*
    void* share_ = nullptr; // CURLSH*: the cookie jar and DNS cache of all transfers
    std::unordered_map<TransferId, std::unique_ptr<Transfer>> transfers_;
    MainLoop::TaskId poller_ = 0;
};

} // namespace platform::net
