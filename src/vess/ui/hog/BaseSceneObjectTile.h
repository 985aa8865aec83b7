#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Timer.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui::hog {

class BaseObjectListLayOut;

// One slot of the object list: the names of the objects of one title it stands for, the special
// mark, and the found, flip and reveal animations with the special countdown that its authored
// clip plays. The list drives every tile through these operations.
class BaseSceneObjectTile : public UIComponentSprite {
public:
    using AnimateOutCB = std::function<void(BaseSceneObjectTile&)>;

    // `parent` must outlive the tile; the tile joins it when its assets have arrived.
    BaseSceneObjectTile(ConstructionKey key, BaseObjectListLayOut* parent);

    // --- names
    [[nodiscard]] bool hasItems() const { return !_itemNames.empty(); }
    [[nodiscard]] std::optional<std::string> currentItemName() const;
    [[nodiscard]] std::int32_t numItems() const { return static_cast<std::int32_t>(_itemNames.size()); }
    [[nodiscard]] const std::vector<std::string>& sceneObjItemNames() const { return _itemNames; }
    void setSceneObjItemNames(std::vector<std::string> names);
    virtual void addObjectNameToTile(const std::string& name);
    virtual void removeItem(const std::string& name);
    void refresh() { refreshUI(); }

    // --- special mark; clearing it always ends the countdown
    [[nodiscard]] bool isMarkedSpecial() const { return _isMarkedSpecial; }
    void setIsMarkedSpecial(bool value);

    // --- state the clip decides
    [[nodiscard]] bool isAnimating() const { return _isAnimating; }
    // Visible, with its clip, on the "idle" frame.
    [[nodiscard]] virtual bool isActive() const = 0;
    // The countdown; null when the tile has none.
    [[nodiscard]] platform::Timer* timer() const { return _timer.get(); }

    // --- what the list asks of the clip
    virtual void makeObjectTileSpecial(bool showCountdown, std::int32_t interval,
                                       std::int32_t fullLength = -1) = 0;
    virtual void resumeSpecialTile(bool timed, std::int32_t secondsLeft, std::int32_t fullLength) = 0;
    virtual void animOut(AnimateOutCB callback) = 0;
    virtual void flipIn() = 0;
    virtual void animIn() = 0;
    virtual void pauseTimer() = 0;
    virtual void hideAfterAnimationComplete() = 0;
    virtual void applyGlow(std::uint32_t colour) = 0;
    virtual void removeGlow() = 0;

protected:
    virtual void refreshUI() {}
    virtual void stopTimer() = 0;
    // Reports to the list that this tile is set up.
    void setTileReady();

    // Not owned: the list owns its tiles.
    BaseObjectListLayOut* parentSp;
    std::vector<std::string> _itemNames;
    std::shared_ptr<platform::Timer> _timer;
    bool _isMarkedSpecial = false;
    bool _isAnimating = false;
};

} // namespace vess::ui::hog
