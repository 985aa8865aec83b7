// The character lock popup over the real recipe service and the player's buildings on qel
// (hero, sage, bard, poet and the revisit character ghost): each variant's texts, the next
// character the not-yet variant names, and where its button leads.
#include "vess/crafts/ui/popups/CraftingCharacterLockPopup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"
#include "vess/crafts/CraftFixture.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/ui/popups/UnlockPopupQueue.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupSubview.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace crafttest {
namespace {

using vess::crafts::ui::CraftViewManager;
using vess::crafts::ui::popups::CraftingCharacterLockPopup;

// The popup's texts as its base reads them.
class ReadablePopup : public CraftingCharacterLockPopup {
public:
    using CraftingCharacterLockPopup::CraftingCharacterLockPopup;
    using CraftingCharacterLockPopup::getBodyText;
    using CraftingCharacterLockPopup::getButtonText;
    using CraftingCharacterLockPopup::getTitleText;
};

[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<ReadablePopup>("crafttest::ReadablePopup", {});
    return true;
}();

class CharacterLockPopup : public CraftFixture {
protected:
    void SetUp() override {
        CraftFixture::SetUp();
        putCraftWorld();
        r51core::managers::I18nManager::instance().parse(R"(<texts>
  <structure><sage_title>The sage</sage_title><bard_title>The bard</bard_title></structure>
  <crafting>
    <finish_king_story_unlock_char_title>Story first</finish_king_story_unlock_char_title>
    <finish_king_story_unlock_char_body>Finish the story.</finish_king_story_unlock_char_body>
    <finish_king_story_unlock_char_button>OK</finish_king_story_unlock_char_button>
    <cant_craft_char_yet_title>Not yet</cant_craft_char_yet_title>
    <cant_craft_char_yet_body>Craft %charName% first.</cant_craft_char_yet_body>
    <cant_craft_char_yet_button>Show me</cant_craft_char_yet_button>
  </crafting>
</texts>)");
        CraftViewManager::instance().setHubSyncGate(
            {[] { return false; }, [] {}, [](std::function<void()>) {}});
        queue.emplace();
    }
    void TearDown() override {
        queue.reset();
        CraftViewManager::instance().setHubSyncGate({});
        CraftViewManager::instance().reset();
        vess::ui::popups::PopupManagerBV::dispose();
        CraftFixture::TearDown();
    }
    // The player's character buildings on qel, with the mill.
    void build(const std::vector<const char*>& characters) {
        std::vector<Value> structures = {islandtest::structure(1, "mill_1")};
        std::uint32_t id = 2;
        for (const char* c : characters) {
            structures.push_back(islandtest::structure(id++, c));
        }
        startWith(structures);
        putCharacterChain();
    }
    // The workshop page asked for: "VIEW TYPE RECIPE", or "" when none.
    [[nodiscard]] static std::string pageShown() {
        const auto page = CraftViewManager::instance().activeSubView();
        const auto request = page ? page->data().as<vess::ui::popups::PopupViewData>() : nullptr;
        if (!request) {
            return "";
        }
        const auto record = request->data.as<vess::crafts::ui::CraftPageRecord>();
        return request->viewType + " " + request->type + " " +
               (record && record->recipe ? backend::VO::textOf(record->recipe->key) : std::string("-"));
    }

    std::optional<unlocktest::PopupQueueOnLayer> queue;
};

// One popup for the player's buildings on qel: what it reads and where its button leads.
struct Case {
    const char* name;
    std::vector<const char*> buildings;
    bool kingdomLocked;
    const char* next;
    const char* title;
    const char* body;
    const char* button;
    const char* page; // "VIEW TYPE RECIPE" after the button, "" none
};

class CharacterLockPopupCase : public CharacterLockPopup, public ::testing::WithParamInterface<Case> {};

TEST_P(CharacterLockPopupCase, TextsAndButton) {
    const auto& c = GetParam();
    build(c.buildings);
    auto popup = r51core::ui::UIComponent::create<ReadablePopup>("qel", c.kingdomLocked);
    EXPECT_EQ(c.kingdomLocked, popup->isKingdomLocked());
    EXPECT_EQ(c.next, popup->nextCharacterRecipeKey());
    EXPECT_EQ(c.title, popup->getTitleText().value_or("(none)"));
    EXPECT_EQ(c.body, popup->getBodyText().value_or("(none)"));
    EXPECT_EQ(c.button, popup->getButtonText().value_or("(none)"));
    popup->pressButton();
    EXPECT_EQ(c.page, pageShown());
}

INSTANTIATE_TEST_SUITE_P(
    Variants, CharacterLockPopupCase,
    ::testing::Values(
        // The button only closes.
        Case{"KingdomLocked", {"hero_0", "sage_0"}, true, "", "Story first", "Finish the story.", "OK", ""},
        Case{"NotYetTheFirstBuiltTheSecondNot",
             {"hero_1", "sage_0", "bard_0"},
             false,
             "r_sage",
             "Not yet",
             "Craft The sage first.",
             "Show me",
             "details_page_view character_unlock r_sage"},
        // The revisit character is crafted, but the chain's next is the earlier bard.
        Case{"NotYetACraftedRevisitCharacterIsSkipped",
             {"hero_1", "sage_1", "bard_0", "ghost_1"},
             false,
             "r_bard",
             "Not yet",
             "Craft The bard first.",
             "Show me",
             "details_page_view character_unlock r_bard"},
        // Nothing left: the body is read without its variable, and the button only closes (a details
        // page without a recipe would show nothing).
        Case{"NotYetEveryCharacterCrafted",
             {"hero_1", "sage_1", "bard_1", "ghost_1", "poet_1"},
             false,
             "",
             "Not yet",
             "Craft %charName% first.",
             "Show me",
             ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace crafttest
