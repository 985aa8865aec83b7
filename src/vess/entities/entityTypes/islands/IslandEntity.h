#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/IIslandControllerOwner.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace platform::gpu {
class Tween;
}

namespace vess::entities::entityTypes::islands {

// One kingdom island: on the world map its world-map look, which bounces when tapped and then
// acts; in the kingdom view and on a friend's island its kingdom look, whose taps go on to the
// island's animation layer. It owns its click handler and its controller; show-me brings the
// world map or the kingdom view to it; the fully upgraded look is switched for all its buildings.
//
// Made by shared pointer through `make`, which also lists it by key for the buildings standing on
// it (held weakly: the world map owns it).
class IslandEntity : public WorldObjectEntity, public fsm::gameplaycontrollers::IIslandControllerOwner {
public:
    using TypePtr = std::shared_ptr<const backend::VO::IslandTypeVO>;

    static constexpr double BOUNCE_DROP = 2;
    static constexpr double BOUNCE_DOWN_TIME = 0.15;
    static constexpr double BOUNCE_UP_TIME = 0.1;
    static constexpr double SHOW_ME_SCALE = 1;
    static constexpr unsigned SHOW_ME_PRIORITY = 110;
    static constexpr double ZOOM_TIME = 1.8;

    // A new island entity, listed under its key (replacing an earlier one of that key).
    [[nodiscard]] static std::shared_ptr<IslandEntity> make(TypePtr type);
    // The listed island of that key; null when none lives.
    [[nodiscard]] static std::shared_ptr<IslandEntity> findByKey(const std::string& key);

    explicit IslandEntity(TypePtr type);
    ~IslandEntity() override;

    void destroy() override;
    void setScreen(screens::WorldScreen* screen, bool zoomed = false) override;
    [[nodiscard]] std::string key() const;
    // IIslandControllerOwner: what the island's controller reads of it.
    [[nodiscard]] std::string islandKey() const override { return key(); }
    [[nodiscard]] std::shared_ptr<const backend::VO::IslandTypeVO> islandTypeVO() const override {
        return _type;
    }
    [[nodiscard]] const TypePtr& type() const { return _type; }
    bool handleClick(const HitObject& hit, const platform::Point* localPoint = nullptr) override;
    bool handleRollOver(const HitObject& hit, const platform::Point* localPoint = nullptr) override;
    void serverDataChanged();
    // True when no view switch was started.
    bool showMe(bool zoomed = true);
    void setFullyUpgradeVersion(bool value);
    [[nodiscard]] bool fullyUpgradeVersion() const { return _fullyUpgradedVersion; }
    [[nodiscard]] bool isBouncing() const { return bounceRestY_.has_value(); }

protected:
    // Without click handler and controller (the flat thumbnail island).
    struct Bare {};
    IslandEntity(TypePtr type, Bare);
    [[nodiscard]] RendererPtr createZoomedRenderer() override;
    [[nodiscard]] RendererPtr createNonZoomedRenderer() override;

    TypePtr _type;
    bool _fullyUpgradedVersion = false;

private:
    void bounce();
    void endBounce();
    void flattenContent(bool flatten);
    void zoomOnWorldMap(screens::WorldScreen& worldMap);
    [[nodiscard]] screens::WorldScreen* worldMapScreen() const;

    // The rest y of the bounce under way: a second tap bounces from it, not from where the first
    // left the island.
    std::optional<double> bounceRestY_;
    std::shared_ptr<platform::gpu::Tween> bounceTween_;
    std::uint64_t shownCallback_ = 0;
    std::weak_ptr<platform::gpu::DisplayObject> shownCallbackScreen_;
};

} // namespace vess::entities::entityTypes::islands
