#pragma once

namespace vess::worldengine {

// Where a renderer's load stands.
struct LoadStatusEnum {
    static constexpr int NOT_LOADED = 0;
    static constexpr int LOADING = 1;
    static constexpr int LOADED = 2;
    static constexpr int LOAD_FAILED = 3;
};

} // namespace vess::worldengine
