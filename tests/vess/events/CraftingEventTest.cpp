/*
 * Checks what a crafting event answers when it has no slot, names an unknown slot or carries a
 * recipe, and that its clones lose nothing. The first case lays a world and one recipe through the
 * fixture and asks events built on the spot. The second clones events, gets each copy through a
 * base pointer and casts it back to read its fields.
 */
#include "vess/events/CraftingEvent.h"

#include <gtest/gtest.h>

#include "vess/crafts/CraftFixture.h"
#include "vess/events/CraftButtonClickEvent.h"
#include "vess/events/CraftSwitchPageEvent.h"
#include "vess/events/CraftTimerUpdateEvent.h"

namespace crafttest {
namespace {

using backend::VO::CraftingRecipeGeneralVO;
using backend::VO::textOf;
using vess::events::CraftingEvent;
using vess::events::CraftTimerUpdateEvent;

class CraftingEvents : public CraftFixture {};

TEST_F(CraftingEvents, AnEventWithoutSlotAnswersNoSlotAndNoRecipe) {
    putCraftWorld();
    // The recipe has to be registered here, or the lookup of "r_cloth" below would have nothing to
    // find.
    putRecipes({}, {}, {}, {recipe<CraftingRecipeGeneralVO>("r_cloth", "thread*1", "cloth*1")});
    for (const char* type : {CraftingEvent::REFRESH, CraftingEvent::SLOT_PURCHASED}) {
        SCOPED_TRACE(type);
        CraftingEvent event(type);
        EXPECT_EQ(-1, event.slotIndex);
        EXPECT_EQ(-1, event.slotId);
        EXPECT_EQ(nullptr, event.craftingSlotVO());
        EXPECT_EQ(nullptr, event.craftingRecipeBaseVO());
    }
    // A slot id the player does not own.
    EXPECT_EQ(nullptr, CraftingEvent(CraftingEvent::SLOT_UPDATE, -1, 77).craftingSlotVO());
    // The recipe given to the event is its answer.
    const auto cloth = crafts.getCraftRecipeVOByKey("r_cloth");
    // Slot 77 has no record, yet the recipe still comes back, so a given recipe does not depend on
    // the slot.
    EXPECT_EQ(cloth, CraftingEvent(CraftingEvent::COLLECTED, 0, 77, cloth).craftingRecipeBaseVO());
}

TEST_F(CraftingEvents, ClonesKeepTheirFieldsAndTheFriendsSlotRecords) {
    Value record = Value::object();
    record.set("slot_id", Value(5.0));
    Value records = Value::array({record});
    // The number here is the slot id, with the index left at -1; CraftingEvent takes the index
    // first and then the id.
    CraftTimerUpdateEvent friendHelp(CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT, 0, records);
    const auto copy = friendHelp.clone();
    // The cast fails if clone() makes only a base event, which would drop the records.
    auto* typed = dynamic_cast<CraftTimerUpdateEvent*>(copy.get());
    ASSERT_NE(nullptr, typed);
    EXPECT_EQ("craft_friend_speed_up_event", typed->type());
    EXPECT_EQ(0, typed->slotId);
    EXPECT_EQ(-1, typed->slotIndex);
    EXPECT_EQ(5.0, typed->data.at(0).get("slot_id").asNumber());
    EXPECT_NE(nullptr, dynamic_cast<CraftingEvent*>(copy.get())) << "a crafting event for its listeners";

    auto recipe = std::make_shared<CraftingRecipeGeneralVO>();
    CraftingEvent collected(CraftingEvent::COLLECTED, 2, 9, recipe);
    collected.data = Value("extra");
    const auto twin = collected.clone();
    auto* same = dynamic_cast<CraftingEvent*>(twin.get());
    ASSERT_NE(nullptr, same);
    EXPECT_EQ(2, same->slotIndex);
    EXPECT_EQ(9, same->slotId);
    EXPECT_EQ(recipe, same->craftingRecipeBaseVO());
    EXPECT_EQ("extra", same->data.asString());

    EXPECT_EQ("craft_kingdom_page_view", vess::events::CraftSwitchPageEvent().craftViewType);
    EXPECT_EQ("craft_button_click", vess::events::CraftButtonClickEvent("r_cloth").type());
}

} // namespace
} // namespace crafttest
