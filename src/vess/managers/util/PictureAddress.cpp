/*
 * Decides from the text alone whether a picture's address may be loaded. Addresses with the
 * catalogue prefix go through the path check; others must be web addresses whose host matches that
 * of the catalogue's cdnUrl, so while no cdnUrl is set only catalogue paths pass.
 */
#include "vess/managers/util/PictureAddress.h"

#include "r51core/assets/AssetsCatalog.h"

namespace vess::managers::util {

namespace {

constexpr const char* CATALOG = "$CATALOG$/";

// "https://host:port/path" -> "host:port"; empty when there is none.
std::string hostOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        return {};
    }
    const auto start = scheme + 3;
    const auto end = url.find_first_of("/?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Checks the pieces between slashes one by one. "a/../b" is caught at its second piece, "a..b/c"
// passes because no piece is exactly "..", and a backslash in a piece counts as a parent step too.
bool hasParentStep(const std::string& path) {
    std::size_t at = 0;
    while (at <= path.size()) {
        const auto next = path.find('/', at);
        const auto piece = path.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (piece == ".." || piece.find('\\') != std::string::npos) {
            return true;
        }
        if (next == std::string::npos) {
            break;
        }
        at = next + 1;
    }
    return false;
}

} // namespace

bool PictureAddress::isCataloguePath(const std::string& url) {
    return url.rfind(CATALOG, 0) == 0 && !hasParentStep(url.substr(std::string(CATALOG).size()));
}

bool PictureAddress::isAllowed(const std::string& url) {
    if (url.rfind(CATALOG, 0) == 0) {
        return isCataloguePath(url);
    }
    if (!r51core::assets::AssetsCatalog::isWebAddress(url)) {
        return false;
    }
    const auto& cdn = r51core::assets::AssetsCatalog::instance().cdnUrl;
    const std::string host = hostOf(url);
    // hostOf() keeps whatever stands before an "@", which is user info and not the host, so such
    // an address is refused.
    if (!cdn || host.empty() || host.find('@') != std::string::npos) {
        return false;
    }
    // A sharded catalogue spreads its host over digits: "cdn0.", "cdn1.", ... are one host.
    const std::string allowed = hostOf(*cdn);
    if (host == allowed) {
        return true;
    }
    // Only the first "0" of the allowed host may vary. With "cdn0.example" allowed, "cdn7.example"
    // passes, while "cdn12.example" already fails on its length.
    const auto digit = allowed.find('0');
    return digit != std::string::npos && host.size() == allowed.size() &&
           host.compare(0, digit, allowed, 0, digit) == 0 &&
           host.compare(digit + 1, std::string::npos, allowed, digit + 1, std::string::npos) == 0 &&
           host[digit] >= '0' && host[digit] <= '9';
}

} // namespace vess::managers::util
