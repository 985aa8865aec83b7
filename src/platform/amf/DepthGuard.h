#pragma once

#include <cstddef>

namespace platform::amf {

// Gives back one level of nesting when a recursive read or write step ends, however it ends
// (the codecs raise the depth themselves, after checking it against their bound).
struct DepthGuard {
    std::size_t& depth;
    ~DepthGuard() { --depth; }
};

} // namespace platform::amf
