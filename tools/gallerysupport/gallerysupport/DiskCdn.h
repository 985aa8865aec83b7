#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "platform/core/MainLoop.h"
#include "platform/net/HttpClient.h"

namespace gallerysupport {

// The CDN of a generated world, served from the folder the generator wrote: the HTTP client takes
// only http addresses, so the benchmarks' and the gallery's CDN is one, answered from disk on the next pass
// of the loop as a server's reply would be. It counts what it serves, so a disk cache shows in the figures.
class DiskCdn final : public platform::net::HttpTransport {
public:
    static constexpr const char* BASE = "http://bench-cdn.invalid/";
    explicit DiskCdn(std::filesystem::path root) : root_(std::move(root)) {}
    void start(TransferId id, const platform::net::HttpRequest& request,
               platform::net::TransferEvents events) override {
        live_[id] = true;
        platform::MainLoop::instance().post([this, id, url = request.url, events = std::move(events)] {
            if (!live_[id]) {
                return;
            }
            live_.erase(id);
            std::string rel = url.substr(std::string(BASE).size());
            rel = rel.substr(0, rel.find('?'));
            while (!rel.empty() && rel.front() == '/') {
                rel.erase(0, 1);
            }
            std::ifstream in(root_ / rel, std::ios::binary);
            events.opened();
            if (!in) {
                events.response(404, url, {});
                events.done(std::nullopt);
                return;
            }
            ++served;
            std::stringstream body;
            body << in.rdbuf();
            const auto bytes = body.str();
            events.response(200, url, {});
            events.data(bytes, double(bytes.size()));
            events.done(std::nullopt);
        });
    }
    void cancel(TransferId id) override { live_[id] = false; }
    int served = 0;

private:
    std::filesystem::path root_;
    std::map<TransferId, bool> live_;
};

} // namespace gallerysupport
