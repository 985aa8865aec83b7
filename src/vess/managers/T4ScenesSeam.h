#pragma once

#include <memory>

namespace backend::seams {
class IT4Scenes;
}

namespace vess::managers {

// The tier-4 manager's answers for the seam the scene tiles, the quest helpers, the quest book and
// the island controllers ask.
class T4ScenesSeam {
public:
    [[nodiscard]] static std::shared_ptr<backend::seams::IT4Scenes> make();
};

} // namespace vess::managers
