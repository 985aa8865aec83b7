#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vess/entities/WorldObjectEntity.h"

namespace vess::entities::entityTypes::effects {
class EffectEntity;
}

namespace vess::entities::entityTypes::islands {

// The animation layer of one island in the kingdom view: its parts stand still until tapped; a
// tapped clip plays once, and a tap on a ground area makes a small effect there. Every tap ends
// here.
class InteractiveEntity final : public WorldObjectEntity {
public:
    explicit InteractiveEntity(std::string islandKey);

    [[nodiscard]] const std::string& islandKey() const { return _islandKey; }
    [[nodiscard]] static std::string pathFor(const std::string& islandKey);
    bool handleClick(const HitObject& hit, const platform::Point* position = nullptr) override;
    // None while the effects manager is busy, or for a name that is no ground.
    std::shared_ptr<effects::EffectEntity> createEffect(const std::string& effectName,
                                                        std::optional<platform::Point> position);

protected:
    [[nodiscard]] RendererPtr createZoomedRenderer() override;

private:
    void onEntityReady(platform::Event& e);

    std::string _islandKey;
    bool listening_ = false;
};

} // namespace vess::entities::entityTypes::islands
