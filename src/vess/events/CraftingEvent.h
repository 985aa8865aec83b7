#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/amf/Value.h"
#include "platform/core/Event.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class CraftingSlotVO;
} // namespace backend::VO

namespace vess::events {

// A change of the player's crafting slots, posted on the global bus by the crafting-slot manager.
// Its type strings are what the workshop, the HUD, the buildings and the tutorial listen for.
//
// The slot record and its recipe are looked up each time they are read, so a listener sees the slot
// as it stands when the event reaches it. The slot and recipe services sit above the events; they
// hand their look-ups in (`setSlotLookup`, `setSlotRecipeLookup`) when they are created. Until then
// the event answers none.
class CraftingEvent : public platform::EventBase<CraftingEvent> {
public:
    using Slot = std::shared_ptr<backend::VO::CraftingSlotVO>;
    using Recipe = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;
    // The player's slot of that server id; null for -1 or an id the player does not own.
    using SlotLookup = std::function<Slot(std::int32_t slotId)>;
    // The recipe a slot record names; null when no recipe table holds it.
    using SlotRecipeLookup = std::function<Recipe(const backend::VO::CraftingSlotVO& slot)>;

    static constexpr const char* SLOT_UPDATE = "craftSlotUpdate";
    static constexpr const char* STARTED = "craftingStarted";
    static constexpr const char* CRAFTING_STARTED = "craftingStarted";
    static constexpr const char* COLLECTED = "craftCollected";
    static constexpr const char* REFRESH = "craftRefresh";
    static constexpr const char* SLOT_PURCHASED = "craftSlotPurchased";
    static constexpr const char* CRAFTING_TILES_LOADED = "craftinTilesLoaded";
    static constexpr const char* CRAFTING_ANIMATION_COMPLETED = "craftingAnimationCompleted";
    static constexpr const char* START_REQUESTED = "startRequested";
    static constexpr const char* COLLECT_REQUESTED = "collectRequested";
    static constexpr const char* COLLECT_FAILED = "collectFailure";

    explicit CraftingEvent(std::string type, std::int32_t slotIndex_ = -1, std::int32_t slotId_ = -1,
                           Recipe recipe = nullptr)
        : EventBase(std::move(type)), slotIndex(slotIndex_), slotId(slotId_), recipe_(std::move(recipe)) {}

    // The slot's place in the crafting-slot manager's order; -1 when the sender names none.
    std::int32_t slotIndex = -1;
    // The server's slot id; -1 when the sender names none.
    std::int32_t slotId = -1;
    // Extra payload (the slot records of a friend's speed-up).
    platform::amf::Value data;

    // The player's record of `slotId`, as the slot manager holds it now.
    [[nodiscard]] Slot craftingSlotVO() const {
        if (slotId == -1 || !slotLookup()) {
            return nullptr;
        }
        return slotLookup()(slotId);
    }
    // The recipe given by the sender, else the recipe of the slot, else null.
    [[nodiscard]] Recipe craftingRecipeBaseVO() const {
        if (recipe_) {
            return recipe_;
        }
        auto slot = craftingSlotVO();
        if (!slot || !slotRecipeLookup()) {
            return nullptr;
        }
        return slotRecipeLookup()(*slot);
    }

    // Empty functions put "none" back.
    static void setSlotLookup(SlotLookup lookup) { slotLookup() = std::move(lookup); }
    static void setSlotRecipeLookup(SlotRecipeLookup lookup) { slotRecipeLookup() = std::move(lookup); }

private:
    static SlotLookup& slotLookup() {
        static SlotLookup lookup;
        return lookup;
    }
    static SlotRecipeLookup& slotRecipeLookup() {
        static SlotRecipeLookup lookup;
        return lookup;
    }

    Recipe recipe_;
};

} // namespace vess::events
