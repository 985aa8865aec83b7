#pragma once

#include <cstdio>
#include <cstring>
#include <string>

namespace vxktest {

// The native side's encoding of a completion text: every byte escaped but the letters, digits,
// the marks - _ . ! ~ * ' ( ) and the reserved characters, which must stay plain to be read back.
inline std::string encodeURI(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || (c != 0 && std::strchr("-_.!~*'();/?:@&=+$,#", c) != nullptr)) {
            out += static_cast<char>(c);
        } else {
            char esc[4];
            std::snprintf(esc, sizeof esc, "%%%02X", c);
            out += esc;
        }
    }
    return out;
}

} // namespace vxktest
