/*
 * Probes an address over HTTP and reports when its availability changes. Two self-renewing
 * main-loop timers, one for polling and one for watching the network interfaces, lead to
 * checkStatus(), which keeps at most one probe in flight. Each outcome ends in onProbe(), which
 * updates the state and decides whether an event is due.
 */
#include "platform/net/URLMonitor.h"

#include <algorithm>
#include <limits>

#include "platform/net/HttpClient.h"
#include "platform/net/NetworkInfo.h"
#include "platform/net/StatusEvent.h"

namespace platform::net {

URLMonitor::URLMonitor(std::string url, HttpClient* client)
    : url_(std::move(url)), client_(client), lastUpdate_(std::numeric_limits<double>::quiet_NaN()) {}

URLMonitor::~URLMonitor() {
    stop();
}

void URLMonitor::start() {
    if (running_) {
        return;
    }
    running_ = true;
    // Taken before the first check, so that only interface changes after the start cause a further
    // probe.
    interfaces_ = interfaceSignature();
    checkStatus();
    schedulePoll();
    scheduleNetworkCheck();
}

void URLMonitor::stop() {
    running_ = false;
    probe_.cancel();
    probe_ = {};
    auto& loop = MainLoop::instance();
    loop.cancel(pollTimer_);
    loop.cancel(networkTimer_);
    pollTimer_ = networkTimer_ = 0;
}

void URLMonitor::setPollInterval(double ms) {
    // A negative interval becomes 0, which turns polling off.
    pollInterval_ = std::max(0.0, ms);
    if (running_) {
        schedulePoll();
    }
}

void URLMonitor::schedulePoll() {
    auto& loop = MainLoop::instance();
    loop.cancel(pollTimer_);
    pollTimer_ = 0;
    if (!running_ || pollInterval_ <= 0) {
        return;
    }
    std::weak_ptr<const void> alive = lifeToken();
    pollTimer_ = loop.callAfter(pollInterval_, [this, alive]() {
        if (alive.expired()) {
            return;
        }
        // This task has fired, so its id is dropped before schedulePoll() would cancel it.
        pollTimer_ = 0;
        checkStatus();
        schedulePoll();
    });
}

void URLMonitor::scheduleNetworkCheck() {
    std::weak_ptr<const void> alive = lifeToken();
    networkTimer_ = MainLoop::instance().callAfter(NETWORK_CHECK_MS, [this, alive]() {
        if (alive.expired() || !running_) {
            return;
        }
        networkTimer_ = 0;
        std::string now = interfaceSignature();
        if (now != interfaces_) {
            interfaces_ = now;
            checkStatus();
        }
        scheduleNetworkCheck();
    });
}

// Flattens the interface list into one string to compare: an active "en0" with addresses A and B
// gives "en0+A,B,;", an inactive one "en0-A,B,;". A different order counts as a change too.
std::string URLMonitor::interfaceSignature() {
    std::string s;
    for (const auto& n : NetworkInfo::instance().findInterfaces()) {
        s += n.name + (n.active ? "+" : "-");
        for (const auto& a : n.addresses) {
            s += a.address + ",";
        }
        s += ";";
    }
    return s;
}

void URLMonitor::checkStatus() {
    if (probe_.active()) {
        return;
    }
    HttpRequest request(url_, method_);
    // Lets a status such as 404 arrive in onComplete, where the acceptable list alone decides.
    request.statusPolicy = HttpStatusPolicy::CompleteWithStatus;
    request.timeoutMs = PROBE_TIMEOUT_MS;
    std::weak_ptr<const void> alive = lifeToken();
    HttpCallbacks cb;
    cb.onComplete = [this, alive](const HttpResponse& response) {
        if (!alive.expired()) {
            onProbe(std::find(acceptable_.begin(), acceptable_.end(), response.status) != acceptable_.end());
        }
    };
    cb.onIOError = [this, alive](const HttpError&, const HttpResponse&) {
        if (!alive.expired()) {
            onProbe(false);
        }
    };
    cb.onSecurityError = [this, alive](const HttpError&) {
        if (!alive.expired()) {
            onProbe(false);
        }
    };
    HttpClient& client = client_ != nullptr ? *client_ : HttpClient::instance();
    probe_ = client.send(std::move(request), std::move(cb));
}

void URLMonitor::onProbe(bool ok) {
    lastUpdate_ = MainLoop::instance().now();
    // available_ starts out false, so without reported_ a failed first probe would look like no
    // change and go unreported.
    bool changed = !reported_ || ok != available_;
    available_ = ok;
    reported_ = true;
    if (changed && running_) {
        dispatchEvent(StatusEvent(ok ? AVAILABLE : UNAVAILABLE));
    }
}

} // namespace platform::net
