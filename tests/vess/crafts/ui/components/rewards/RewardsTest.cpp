// The reward item and the rewards bar on the art the content generator writes: what an item says
// for XP, silver, a material and an item that is no material, a label colour given before the art,
// and which rewards the bar leaves out.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/display/DisplayObjectContainer.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/components/rewards/RewardsBar.h"
#include "vess/crafts/ui/components/rewards/RewardsItem.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::components::rewards::RewardsBar;
using vess::crafts::ui::components::rewards::RewardsItem;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::util::common::ItemAmount;

// All three amounts of the ItemAmount get the same number, so the expected label does not depend
// on which of them a widget reads.
std::shared_ptr<ItemAmount> reward(const std::string& key, double amount) {
    return std::make_shared<ItemAmount>(key, amount, amount, amount);
}

class Rewards : public popuptest::PopupArtFixture {
protected:
    // The order matters: the art and the texts come first, then the two tables, and the managers
    // are initialized last, once the rows they work from are in the registry.
    void SetUp() override {
        PopupArtFixture::SetUp();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::rewardItemHolder()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::rewardsBarLabel()));
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><xp>Experience</xp><REWARDS>Rewards</REWARDS></generic>"
            "<material><amber_title>Amber</amber_title></material></texts>");
        // The registry's files are never read: its tables are put in place.
        crafttilestest::rules({});
        // Amber is the only row of the material table. The other items below exist just as
        // transaction items, which is what makes them items that are no material.
        auto amber = std::make_shared<backend::VO::MaterialTypeVO>();
        amber->key = "amber";
        amber->image_path = "amber";
        amber->item_type = "drop";
        put("MaterialTypeVO", std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{amber});
        // Read from the record after the texts are parsed, so the expected label follows whatever
        // text_title() returns instead of repeating a literal.
        amberTitle = amber->text_title();
        std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>> items;
        for (const auto& [key, type] :
             std::vector<std::pair<const char*, const char*>>{{"amber", "material"},
                                                              {"xp", "server_stat"},
                                                              {"silver", "server_stat"},
                                                              {"energy", "server_stat"}}) {
            auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
            item->key = key;
            item->item_type = type;
            items.push_back(item);
        }
        put("TransactionItemTypeVO", items);
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
    }
    // Replaces the whole table of that type and does not add to it, then tells the registry's
    // listeners. assign() converts each typed pointer to the record pointer the list holds, so one
    // helper serves both tables.
    template <class T> static void put(const std::string& type, const std::vector<std::shared_ptr<T>>& rows) {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        list->assign(rows.begin(), rows.end());
        (*registry.staticData())[type] = list;
        registry.callListeners(type);
    }
    template <class T> std::shared_ptr<T> ready(std::shared_ptr<T> widget) {
        // Readiness is tested before each pump, so a widget that is already ready costs no time,
        // and one that never gets its art ends the loop after 100 turns.
        for (int i = 0; i < 100 && !widget->isAllReady(); ++i) {
            pump(50);
            validate();
        }
        // EXPECT and not ASSERT, because a fatal assertion returns void and cannot stand in a
        // function that returns the widget. The test goes on after a failure here.
        EXPECT_TRUE(widget->isAllReady()) << "the art never came";
        return widget;
    }
    std::string amberTitle;

    // Keeps the order of the bar's items, so comparing the result checks the order of the row as
    // well as its contents.
    static std::vector<std::string> shownKeys(const RewardsBar& bar) {
        std::vector<std::string> keys;
        for (const auto& item : bar.rewardItems()) {
            keys.push_back(item->reward()->itemKey);
        }
        return keys;
    }
};

TEST_F(Rewards, AnItemSaysTheAmountOfXpAndSilverAndTheNameOfAMaterial) {
    // XP, silver and energy share the type server_stat, yet only the first two show an amount. The
    // choice therefore goes by key and not by type, and an item that is neither one of these nor a
    // material gets an empty label. XP alone has a title and no backdrop.
    struct Case {
        const char* key;
        double amount;
        bool backdrop;
        const char* title;
        std::string label;
    } const cases[] = {
        {"xp", 25, false, "Experience", "+25"},
        {"silver", 100, true, "", "+100"},
        // The material's name, not its amount.
        {"amber", 2, true, "", amberTitle},
        {"energy", 5, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto item = ready(WaitingForAssetsSprite::create<RewardsItem>(reward(c.key, c.amount)));
        ASSERT_TRUE(item->art());
        ASSERT_TRUE(item->special());
        // special() stays non-null for XP too. The backdrop is taken off the art rather than
        // dropped, so its parent is what tells the two cases apart.
        EXPECT_EQ(item->special()->parent() == item->art().get(), c.backdrop);
        EXPECT_EQ(item->title(), c.title);
        EXPECT_EQ(item->label(), c.label);
        ASSERT_TRUE(item->labelTf());
        EXPECT_EQ(item->labelTf()->text(), c.label);
        ASSERT_TRUE(item->imageHolder());
        EXPECT_EQ(item->imageHolder()->parent(), static_cast<platform::DisplayObjectContainer*>(item.get()));
        // Under the art for XP, over it with the backdrop.
        EXPECT_EQ(item->getChildIndex(item->imageHolder().get()), c.backdrop ? 1 : 0);
        item->dispose();
    }
}

TEST_F(Rewards, ALabelColourGivenBeforeTheArtIsAppliedWhenItArrives) {
    auto item = WaitingForAssetsSprite::create<RewardsItem>(reward("silver", 10));
    // Guards the point of the test: if the art were already in, the colour would go straight to an
    // existing label and nothing would show that it had been kept.
    ASSERT_FALSE(item->isAllReady());
    item->setLabelTextColor(0x123456);
    ready(item);
    ASSERT_TRUE(item->labelTf());
    EXPECT_EQ(item->labelTf()->textColor(), 0x123456u);
}

// Amber is left out because it is passed as the ignored key. Black ink is matched at the start of
// the key: ink_black and ink_black_gold go, while dark_ink_black, which only contains the words,
// stays. Of the six rewards in the first case three remain, in the order given.
TEST_F(Rewards, TheBarLeavesOutTheIgnoredKeyAndBlackInkAndThenTheLabelWhenNothingIsLeft) {
    struct Case {
        const char* name;
        ItemAmount::List items;
        std::vector<std::string> shown;
    } const cases[] = {
        {"ignored and excluded",
         {reward("xp", 25), reward("ink_black", 2), reward("ink_black_gold", 1), reward("dark_ink_black", 1),
          reward("amber", 1), reward("silver", 5)},
         {"xp", "dark_ink_black", "silver"}},
        {"nothing left", {reward("ink_black", 2), reward("amber", 1)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Given at once: kept until the label's art is in.
        auto bar = WaitingForAssetsSprite::create<RewardsBar>(c.items, std::string("amber"));
        ready(bar);
        EXPECT_EQ(shownKeys(*bar), c.shown);
        if (c.shown.empty()) {
            // Zero children means the label is gone as well as the items.
            EXPECT_EQ(bar->numChildren(), 0) << "no label without rewards";
        } else {
            ASSERT_TRUE(bar->rewardsLabel());
            EXPECT_EQ(bar->getChildAt(0), bar->rewardsLabel()) << "the label stands first";
            // The label is one child more than the items: three rewards give four children.
            EXPECT_EQ(bar->numChildren(), static_cast<int>(c.shown.size()) + 1);
        }
        // A later list replaces the row.
        bar->setItems({reward("silver", 1)});
        EXPECT_EQ(shownKeys(*bar), std::vector<std::string>{"silver"});
        EXPECT_EQ(bar->numChildren(), 2);
        bar->dispose();
    }
}

} // namespace
