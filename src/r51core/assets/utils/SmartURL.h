#pragma once

#include <map>
#include <optional>
#include <string>

namespace r51core::assets {

// An address parsed once: scheme, host, port, path and query.
class SmartURL {
public:
    explicit SmartURL(std::string rawString);

    std::string rawString;
    std::string protocol = "http";
    std::optional<std::string> host;
    int port = 80;
    std::string path;
    std::optional<std::string> queryString;
    // A pair without "=" maps to no value.
    std::map<std::string, std::optional<std::string>> queryObject;
    int queryLength = 0;

    [[nodiscard]] std::string toString(bool detail = false) const;
};

} // namespace r51core::assets
