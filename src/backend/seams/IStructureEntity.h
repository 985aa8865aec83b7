#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace backend::VO {
class StructureVO;
}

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
};

} // namespace backend::seams
