#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/seams/IStructureEntity.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/clickHandlers/IStructureClickOwner.h"
#include "vess/entities/WorldObjectEntity.h"

namespace assets::data {
class AssetClip;
}
namespace backend::VO {
class AnimationTypeVO;
class StructureBaseTypeVO;
class StructureTypeVO;
class StructureVO;
} // namespace backend::VO
namespace vess::fsm::gameplaycontrollers {
class BaseGameplayController;
}

namespace vess::entities::entityTypes::structures {

class LightRenderer;
class StructureRenderer;

// One building on a kingdom island of the player: its records, its two renderers, its click
// handler and its gameplay controller (chosen by the base type, once). In the kingdom view it plays
// the building's random idle animations and its click animations, shows night lights during a
// revisit and puts its ink smoke over the building; it offers show-me, the upgrade close-up, the
// fully upgraded look and the refresh from the player's data.
//
// Made by shared pointer. The island entity it stands on belongs to the world map and is held
// weakly.
class StructureEntity : public WorldObjectEntity,
                        public backend::seams::IStructureEntity,
                        public clickHandlers::IStructureClickOwner {
public:
    using Record = std::shared_ptr<backend::VO::StructureVO>;
    using TypePtr = std::shared_ptr<backend::VO::StructureTypeVO>;
    using BaseTypePtr = std::shared_ptr<backend::VO::StructureBaseTypeVO>;

    static constexpr double SHOW_ME_SCALE = 0.85;
    static constexpr unsigned SHOW_ME_PRIORITY = 120;
    static constexpr double ZOOM_TIME = 1.8;
    static constexpr const char* COLLISION_PREFIX = "collision_";
    static constexpr const char* CLICK = "click";

    // The delay range of one random animation record, in seconds: (lower, upper).
    [[nodiscard]] static std::pair<double, double> delayRange(const std::string& actionType);
    // The close-up of an upgrade: the centre of the area (whole numbers) and the stage width over
    // the area's larger side.
    struct CloseUp {
        double x, y, scale;
    };
    [[nodiscard]] static CloseUp upgradeCloseUp(const platform::Rectangle& area, double stageWidth);

    explicit StructureEntity(Record vo);
    ~StructureEntity() override;

    void destroy() override;
    void setScreen(screens::WorldScreen* screen, bool zoomed = false) override;
    bool handleClick(const HitObject& hit, const platform::Point* localPoint = nullptr) override;
    bool handleRollOver(const HitObject& hit, const platform::Point* localPoint = nullptr) override;
    [[nodiscard]] int layerIndex() const override;
    [[nodiscard]] std::optional<std::string> getCollisionSpaceName() const override;
    const platform::Rectangle& getBounds(const worldengine::WorldObjectRenderer* renderer = nullptr) override;

    void simulateClick();
    void showMe(bool shouldSimulateClick = false, bool showSelectionEffect = false) override;
    void showMeForUpgrade() override;
    void removeSelectionEffect() override { WorldObjectEntity::removeSelectionEffect(); }
    void serverDataChanged() override;
    void setFullyUpgradeVersion(bool value);
    [[nodiscard]] bool fullyUpgradeVersion() const { return _fullyUpgradedVersion; }
    void changeRenderVO() override;
    void showFullyUpgraded();
    void refreshStructure(const std::optional<std::string>& sub = std::nullopt);
    [[nodiscard]] bool isLocked() const;
    void showLock() override;
    void showUnlockHint() override;
    void openUpgradeStructurePopup() override;
    void upgradeStructure(int targetLevel, const std::string& baseKey) override;
    void toggleCharStructure(bool visible);
    void toggleLights(bool on);
    void pauseAnimations();
    void unPauseAnimations();
    // The timer handler of one random animation slot.
    void onTimeForRandomAnimation(std::size_t slot);
    void showInkDisperseAnimation() override;

    // IStructureEntity
    void setEntityReadyListener(std::function<void()> listener) override;
    [[nodiscard]] Record structureVO() const override { return _vo; }
    [[nodiscard]] std::string currentState() const override;
    void setAnimationsActive(bool active) override;
    [[nodiscard]] std::optional<std::pair<double, double>> screenCentre() const override;
    [[nodiscard]] TypePtr structureTypeVO() const override { return _typevo; }
    [[nodiscard]] BaseTypePtr structureBaseTypeVO() const override { return _baseTypeVO; }
    [[nodiscard]] std::uint32_t structureId() const override;

    [[nodiscard]] std::shared_ptr<WorldObjectEntity> islandEntity() const { return _islandEntity.lock(); }
    [[nodiscard]] std::shared_ptr<fsm::gameplaycontrollers::BaseGameplayController> controller() const;
    [[nodiscard]] StructureRenderer* structureRenderer() const;
    [[nodiscard]] const std::shared_ptr<LightRenderer>& lightRenderer() const { return _lightRenderer; }
    [[nodiscard]] const std::vector<std::pair<double, double>>& randomAnimationRanges() const {
        return _randomAnimationRanges;
    }
    // Whether the slot's timer is waiting.
    [[nodiscard]] bool isRandomAnimationWaiting(std::size_t slot) const;
    [[nodiscard]] const std::map<std::string, std::string>& clickAnimations() const {
        return _clickAnimations;
    }

protected:
    StructureEntity(Record vo, bool friendIsland);
    [[nodiscard]] RendererPtr createZoomedRenderer() override;
    [[nodiscard]] RendererPtr createNonZoomedRenderer() override;
    void onAssetLoaded() override;
    // The island shown now, as this building's kind of map knows it.
    [[nodiscard]] virtual std::optional<std::string> activeIsland() const;

private:
    struct RandomSlot {
        platform::MainLoop::TaskId timer = 0;
        std::shared_ptr<assets::data::AssetClip> clip;
        platform::ScopedListener complete;
    };

    void construct(bool friendIsland);
    [[nodiscard]] TypePtr shownType() const;
    [[nodiscard]] const std::string& baseKey() const;
    [[nodiscard]] const std::string& islandKey() const;
    [[nodiscard]] bool isCharacter() const;
    void startRandomAnimations();
    void stopRandomAnimations();
    void startDelay(std::size_t slot);
    void onRandomClipComplete(const assets::data::AssetClip* clip);
    void onFullyLoaded(platform::Event& e);
    void completeArrival();
    void zoomTo();
    [[nodiscard]] screens::WorldScreen* islandMapScreen() const;
    void onIslandLoadStarted(platform::Event& e);

    Record _vo;
    TypePtr _typevo;
    BaseTypePtr _baseTypeVO;
    std::weak_ptr<WorldObjectEntity> _islandEntity;
    std::vector<std::shared_ptr<backend::VO::AnimationTypeVO>> _randomAnimations;
    std::vector<std::pair<double, double>> _randomAnimationRanges;
    std::vector<RandomSlot> randomAnimationSlots_;
    std::map<std::string, std::string> _clickAnimations;
    bool _lastSimulateClick = false;
    bool _lastshowEffect = false;
    std::shared_ptr<LightRenderer> _lightRenderer;
    bool _fullyUpgradedVersion = false;
    bool waitingForFullLoad_ = false;
    platform::ListenerHandle islandLoadStarted_;
    std::uint64_t shownCallback_ = 0;
    std::weak_ptr<platform::gpu::DisplayObject> shownCallbackScreen_;
    platform::ListenerHandle readyListener_;
    platform::Rectangle characterBounds_;
    bool friendIsland_ = false;
};

// A building on a friend's island: its own controllers, and its show-me asks the friend's island.
class FriendStructureEntity final : public StructureEntity {
public:
    explicit FriendStructureEntity(Record vo);

protected:
    [[nodiscard]] std::optional<std::string> activeIsland() const override;
};

} // namespace vess::entities::entityTypes::structures
