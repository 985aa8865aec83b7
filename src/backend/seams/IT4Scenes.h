#pragma once

#include <memory>
#include <vector>

namespace backend::VO {
class SceneVO;
}

namespace backend::seams {

// The active tier-4 kingdom's scenes, as its manager holds them (tiles compare them by identity).
class IT4Scenes {
public:
    virtual ~IT4Scenes() = default;
    [[nodiscard]] virtual std::vector<std::shared_ptr<VO::SceneVO>> getT4Scenes() const = 0;
};

} // namespace backend::seams
