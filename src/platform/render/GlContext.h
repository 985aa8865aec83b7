#pragma once

#include <cstdint>

namespace platform::render {

// The life of the GL context, as GL objects see it. Every GL name belongs to the context it was
// made in; when the context is destroyed and a new one made, the generation moves on and objects
// holding names from an older generation re-create them (textures from their sources) on next use
// instead of touching names that no longer exist.
class GlContext {
public:
    [[nodiscard]] static std::uint64_t generation() { return generation_; }
    // Called by the renderer once a new context is current.
    static void advanceGeneration() { ++generation_; }

private:
    static inline std::uint64_t generation_ = 1;
};

} // namespace platform::render
