#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "vess/entities/WorldObjectEntity.h"

namespace vess::entities::entityTypes::effects {

// A short animated picture (grass, dust or a water splash) where the ground of an island was
// tapped: a map entity whose renderer loads the effect's folder, plays each clip of it once, and
// detaches itself when the first clip ends ("EffectCompleted"). A folder that fails, or a picture
// without a clip, ends the effect as soon as it is ready, so that it never holds one of the
// effects manager's places for good.
//
// Made by shared pointer (it listens to itself by owner identity).
class EffectEntity : public WorldObjectEntity {
public:
    static constexpr const char* FOLDER_MAIN = "particles";
    static constexpr const char* EFFECT_GRASS = "collision_grass";
    static constexpr const char* EFFECT_DUST = "collision_ground";
    static constexpr const char* EFFECT_WATER = "collision_water";
    static constexpr const char* FOLDER_GRASS = "GrassTouch";
    static constexpr const char* FOLDER_DUST = "DustTouch";
    static constexpr const char* FOLDER_WATER = "WaterTouch";
    static constexpr const char* EFFECT_COMPLETED = "EffectCompleted";
    static constexpr int LAYER_INDEX = 99;

    explicit EffectEntity(std::string effectName, std::optional<platform::Point> position = std::nullopt);

    void setEffectType(const std::string& effectName) { effectName_ = effectName; }
    void setPosition(std::optional<platform::Point> position) { position_ = position; }
    [[nodiscard]] const std::string& effectName() const { return effectName_; }
    [[nodiscard]] const std::optional<platform::Point>& position() const { return position_; }
    [[nodiscard]] bool isCompleted() const { return completed_; }

    // The folder of a ground profile's effect; none for any other name.
    [[nodiscard]] static std::optional<std::string> folderFor(const std::string& effectName);
    // "$CATALOG$/assets/effects/particles/<folder>/$OS$/$SCALE$/".
    [[nodiscard]] static std::string folderPath(const std::string& folder);

protected:
    [[nodiscard]] RendererPtr createZoomedRenderer() override { return createRenderer(); }
    [[nodiscard]] RendererPtr createNonZoomedRenderer() override { return createRenderer(); }

private:
    RendererPtr createRenderer();
    void onEntityReady(platform::Event& e);
    // Detaches in the mode of this moment (zoomed while an island is shown), then announces the end.
    void complete();

    std::string effectName_;
    std::optional<platform::Point> position_;
    std::vector<platform::ScopedListener> clipListeners_;
    bool completed_ = false;
};

} // namespace vess::entities::entityTypes::effects
