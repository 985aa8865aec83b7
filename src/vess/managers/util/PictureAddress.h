#pragma once

#include <string>

namespace vess::managers::util {

// Pictures named by records and by other players' profiles are loaded only from catalogue paths
// ("$CATALOG$/...", never leaving it) or over http(s) from the catalogue's own host (any of its
// numbered shards), so another player cannot point the client at a host of their choosing.
class PictureAddress {
public:
    PictureAddress() = delete;

    [[nodiscard]] static bool isAllowed(const std::string& url);
    [[nodiscard]] static bool isCataloguePath(const std::string& url);
};

} // namespace vess::managers::util
