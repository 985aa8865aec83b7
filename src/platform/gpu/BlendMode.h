#pragma once

#include <string>

#include "platform/render/Batcher.h"

namespace platform::gpu {

// The layer's blend modes by their names: "auto" (inherit), "normal", "none" (opaque copy, for
// backdrops), "add", "multiply", "screen", "erase".
class BlendMode {
public:
    static constexpr const char* AUTO = "auto";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* NONE = "none";
    static constexpr const char* ADD = "add";
    static constexpr const char* MULTIPLY = "multiply";
    static constexpr const char* SCREEN = "screen";
    static constexpr const char* ERASE = "erase";

    // Throws ArgumentError for an unknown name.
    [[nodiscard]] static render::BlendMode toRender(const std::string& name, render::BlendMode inherited);
};

} // namespace platform::gpu
