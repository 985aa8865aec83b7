#pragma once

#include <string>
#include <string_view>

namespace vxk {

// Decoding of a whole URI, as the SDK's texts are encoded: percent escapes of UTF-8 sequences are
// resolved, except those of the characters reserved in URIs (; / ? : @ & = + $ , #), which stay
// as written. A malformed escape or an escape that is no UTF-8 throws platform::Error (URIError).
class UriDecoder {
public:
    [[nodiscard]] static std::string decodeURI(std::string_view text);
};

} // namespace vxk
