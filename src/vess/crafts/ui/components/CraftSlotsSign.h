#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}

namespace vess::crafts::ui::components {

class SlotIcon;

// The workshop header's slots sign: the four crafting slots at a glance, one icon per display
// index, and a tap that opens the slots popup. The sign hides while the popup it opened is up and
// shows again when that popup closes, before the popup's former close callback runs.
class CraftSlotsSign : public vess::ui::UIComponentSprite {
public:
    // The name a script's tap and the tutorial reach it by.
    static constexpr const char* NAME = "CraftSlotSign";
    static constexpr int SLOT_COUNT = 4;
    static constexpr const char* TITLE_FIELD = "title_tf";
    // The slot clips are named this followed by the display index.
    static constexpr const char* SLOT_CLIP_PREFIX = "slot_0";
    static constexpr const char* TITLE_KEY = "INKLING_WORKSHOP";
    static constexpr const char* TOOLTIP_KEY = "TOOLTIP_TEXT_SLOTS";

    explicit CraftSlotsSign(ConstructionKey key);
    ~CraftSlotsSign() override;

    // The icon of each display index; null before the art arrived, or where the art lacks the clip.
    [[nodiscard]] const std::array<std::unique_ptr<SlotIcon>, SLOT_COUNT>& icons() const { return icons_; }
    // The frame each icon stands on, by display index ("missing" for an icon the art lacks).
    [[nodiscard]] std::vector<std::string> frames() const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& asset() const { return asset_; }

    // What a tap does: the slots popup, unless one is up already.
    void onTap();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    std::shared_ptr<platform::Sprite> asset_;
    std::array<std::unique_ptr<SlotIcon>, SLOT_COUNT> icons_;
};

} // namespace vess::crafts::ui::components
