/*
 * Splits an address from left to right: a scheme with host and port is taken off first, if there
 * is one, and the rest divides at the first "?" into path and query. Text without a scheme keeps
 * the default protocol and port and an unset host. No part is percent-decoded.
 */
#include "r51core/assets/utils/SmartURL.h"

#include <cctype>

namespace r51core::assets {

SmartURL::SmartURL(std::string raw) : rawString(std::move(raw)) {
    std::string rest = rawString;
    std::size_t letters = 0;
    // The 128 limit keeps non-ASCII letters of the current locale out of the scheme.
    while (letters < rest.size() && std::isalpha(static_cast<unsigned char>(rest[letters])) &&
           static_cast<unsigned char>(rest[letters]) < 128) {
        ++letters;
    }
    if (letters > 0 && rest.compare(letters, 3, "://") == 0) {
        protocol = rest.substr(0, letters);
        std::size_t h = letters + 3;
        std::size_t e = rest.find_first_of(":/", h);
        if (e == std::string::npos) {
            e = rest.size();
        }
        std::string hostText = rest.substr(h, e - h);
        if (!hostText.empty()) {
            host = hostText;
        }
        std::size_t p = e;
        if (p < rest.size() && rest[p] == ':') {
            std::size_t d = p + 1;
            while (d < rest.size() && std::isdigit(static_cast<unsigned char>(rest[d]))) {
                ++d;
            }
            // At most nine digits, which fit an int. ":8080/a" gives port 8080 and path "/a"; with
            // no digits or too many, the port keeps its default and the text from the colon on
            // stays in the path.
            if (d > p + 1 && d - p - 1 < 10) {
                port = std::stoi(rest.substr(p + 1, d - p - 1));
                p = d;
            }
        }
        rest = rest.substr(p);
    }
    auto q = rest.find('?');
    path = rest.substr(0, q);
    if (q != std::string::npos) {
        queryString = rest.substr(q + 1);
        std::string qs = *queryString;
        std::size_t start = 0;
        // Runs at least once, so an address ending in "?" counts one pair with an empty name. A
        // repeated name keeps its last value, yet each occurrence adds to queryLength.
        while (true) {
            auto amp = qs.find('&', start);
            std::string pair = qs.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
            ++queryLength;
            auto eq = pair.find('=');
            if (eq == std::string::npos) {
                queryObject[pair] = std::nullopt;
            } else {
                // A second "=" ends the value: "k=a=b" stores "a" under "k".
                auto eq2 = pair.find('=', eq + 1);
                queryObject[pair.substr(0, eq)] =
                    pair.substr(eq + 1, eq2 == std::string::npos ? std::string::npos : eq2 - eq - 1);
            }
            if (amp == std::string::npos) {
                break;
            }
            start = amp + 1;
        }
    }
}

std::string SmartURL::toString(bool detail) const {
    if (!detail) {
        return rawString;
    }
    return "[URL] rawString :" + rawString + ", protocol: " + protocol + ", port: " + std::to_string(port) +
           ", host: " + host.value_or("null") + ", path: " + path +
           ". queryLength: " + std::to_string(queryLength);
}

} // namespace r51core::assets
