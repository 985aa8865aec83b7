#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace backend::VO {
class StructureBaseTypeVO;
class StructureTypeVO;
class StructureVO;
} // namespace backend::VO

namespace backend::seams {

// A building on a map (the world engine's structure entity), as the player's buildings drive it.
class IStructureEntity {
public:
    virtual ~IStructureEntity() = default;
    // Called at each "EntityReady" of the entity; null removes the listener.
    virtual void setEntityReadyListener(std::function<void()> listener) = 0;
    // The held record: shared with the player's buildings, changed in place by an upgrade.
    [[nodiscard]] virtual std::shared_ptr<VO::StructureVO> structureVO() const = 0;
    // The state of its state machine ("locked", "work", ...); "" before it has one.
    [[nodiscard]] virtual std::string currentState() const = 0;
    virtual void showLock() = 0;
    virtual void showUnlockHint() = 0;
    // Re-reads the held record (a new level).
    virtual void serverDataChanged() = 0;
    virtual void setAnimationsActive(bool active) = 0;
    // The centre of its on-screen bounds in stage coordinates; none while it is not on a screen.
    [[nodiscard]] virtual std::optional<std::pair<double, double>> screenCentre() const = 0;
    virtual void destroy() = 0;

    // What its gameplay controller reads and asks of it.
    // The type record of the held record's level, and its building's base record; null when the
    // static data knows none.
    [[nodiscard]] virtual std::shared_ptr<VO::StructureTypeVO> structureTypeVO() const = 0;
    [[nodiscard]] virtual std::shared_ptr<VO::StructureBaseTypeVO> structureBaseTypeVO() const = 0;
    [[nodiscard]] virtual std::uint32_t structureId() const = 0;
    // Brings the camera to it (switching to its island first when another is shown); then, as
    // asked, the controller's tap reaction as if tapped and its selection effect.
    virtual void showMe(bool shouldSimulateClick = false, bool showSelectionEffect = false) = 0;
    // Takes the selection effect that a show-me put on it off again.
    virtual void removeSelectionEffect() = 0;
    // Zooms on the part of its art that an upgrade changes.
    virtual void showMeForUpgrade() = 0;
    // Its renderers take the art of its current type record.
    virtual void changeRenderVO() = 0;
    // Its kingdom renderer lets the ink smoke over a locked building disperse.
    virtual void showInkDisperseAnimation() = 0;
    // Both its renderers load their folder with the suffix (the hub buildings' "_1" look; "" the
    // plain one). A building without an alternate look has nothing to switch, which is why this
    // has its body here.
    virtual void refreshStructure(const std::string& sub) { static_cast<void>(sub); }
    // Its controller opens the upgrade popup (the context row's upgrade tile). A building whose
    // controller has no upgrade page has nothing to open, which is why this has its body here.
    virtual void openUpgradeStructurePopup() {}
    // Its controller raises it to `targetLevel` (the hub house page's upgrade button). A building
    // whose controller has no such upgrade has nothing to do, which is why this has its body here.
    virtual void upgradeStructure(int targetLevel, const std::string& baseKey) {
        static_cast<void>(targetLevel);
        static_cast<void>(baseKey);
    }
};

} // namespace backend::seams
