#pragma once
// Reading tracking lines back from the GETs a fake transport received.

#include <string>
#include <utility>
#include <vector>

#include "support/net/FakeHttpTransport.h"

namespace trackertest {

// One line as the service would read it: its pairs in wire order, decoded.
struct TrackedLine {
    std::vector<std::pair<std::string, std::string>> pairs;

    [[nodiscard]] bool has(const std::string& name) const {
        for (const auto& [n, v] : pairs) {
            if (n == name) {
                return true;
            }
        }
        return false;
    }
    // The first pair's value; empty when absent.
    [[nodiscard]] std::string get(const std::string& name) const {
        for (const auto& [n, v] : pairs) {
            if (n == name) {
                return v;
            }
        }
        return {};
    }
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& p : pairs) {
            out.push_back(p.first);
        }
        return out;
    }
    // "name=value" of every pair after the given one (the common fields left out).
    [[nodiscard]] std::vector<std::string> after(const std::string& name) const {
        std::vector<std::string> out;
        bool seen = false;
        for (const auto& [n, v] : pairs) {
            if (seen) {
                out.push_back(n + "=" + v);
            }
            seen = seen || n == name;
        }
        return out;
    }
};

inline std::string percentDecoded(const std::string& text) {
    auto hex = [](char c) { return c <= '9' ? c - '0' : (c & ~0x20) - 'A' + 10; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

inline TrackedLine parseLine(const std::string& query) {
    TrackedLine line;
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) {
            end = query.size();
        }
        const std::string pair = query.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        if (eq != std::string::npos) {
            line.pairs.emplace_back(percentDecoded(pair.substr(0, eq)), percentDecoded(pair.substr(eq + 1)));
        }
        start = end + 1;
    }
    return line;
}

// The lines sent to the endpoint, in the order the requests went out.
inline std::vector<TrackedLine> linesSentTo(const platform::net::FakeHttpTransport& http,
                                            const std::string& endpoint) {
    std::vector<TrackedLine> out;
    for (const auto& request : http.requests()) {
        if (request.url.rfind(endpoint, 0) == 0) {
            out.push_back(parseLine(request.url.substr(endpoint.size())));
        }
    }
    return out;
}

} // namespace trackertest
