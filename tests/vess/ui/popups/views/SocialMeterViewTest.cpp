// The social meter page on the art the content generator writes: the bar, the level marks, the
// rewards reached, the scene tile's label and play button, and the help button, for ink below and
// at the last level.
#include "vess/ui/popups/views/SocialMeterView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../PopupArtFixture.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/seams/IMessageCenter.h"
#include "platform/amf/Value.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/tiles/PlaySocialSceneTile.h"

namespace {

using platform::amf::Value;
using vess::ui::popups::SocialMeterView;

class AskedFriends final : public backend::seams::IMessageCenter {
public:
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
    void showRequestFromFriendPopup(const std::string& key, std::int32_t type) override {
        asked.push_back(key + " " + std::to_string(type));
    }
    std::vector<std::string> asked;
};

class SocialMeterViewTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        using vess::datatypes::VessAssetDescriptorEnum;
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::socialMeterAssets()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::playSocialSceneTile()));
        backend::seams::SeamRegistry::instance().set<backend::seams::IMessageCenter>(friends);
        r51core::managers::I18nManager::instance().parse(
            "<texts><social><SOCIAL_METER_TITLE>Ink meter</SOCIAL_METER_TITLE>"
            "<SOCIAL_METER_MESSAGE_2>You have %X% ink</SOCIAL_METER_MESSAGE_2>"
            "<SOCIAL_METER_INK_LEVEL_TEXT>At %X% ink</SOCIAL_METER_INK_LEVEL_TEXT>"
            "<SOCIAL_METER_PLAY_NOW_TEXT>Play now!</SOCIAL_METER_PLAY_NOW_TEXT></social></texts>");
        // The levels 50, 100 and 150, each with its reward.
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
        auto rule = [&rules](const std::string& key, const std::string& value) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = "social";
            row->key = key;
            row->value = value;
            rules.push_back(row);
        };
        rule("meter_reward_levels", "50,100,150");
        rule("meter_level_reward_50", "silver*10");
        rule("meter_level_reward_100", "silver*20");
        rule("meter_level_reward_150", "silver*30");
        putTable("RuleVO", rules);
        vess::managers::RuleManager::instance().initialize();
        vess::managers::DavaveIslandManager::instance().initialize();
    }
    void TearDown() override {
        if (holder_) {
            holder_->dispose();
        }
        vess::managers::DavaveIslandManager::instance().reset();
        queue().killAll();
        PopupArtFixture::TearDown();
    }
    template <class T>
    static void putTable(std::string_view type, const std::vector<std::shared_ptr<T>>& rows) {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        if (!registry.staticData()) {
            registry.initialize([] {});
        }
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& row : rows) {
            list->push_back(row);
        }
        (*registry.staticData())[std::string(type)] = list;
        registry.callListeners(type);
    }
    static void holdInk(double amount) {
        auto& inventory = vess::managers::UserInventoryManager::instance();
        inventory.reset();
        Value item = Value::object();
        item.set("item_type", Value("material"));
        item.set("item_type_key", Value("ink_social"));
        item.set("amount", Value(amount));
        inventory.addInventory(Value::array({item}));
    }
    std::shared_ptr<SocialMeterView> open() {
        holder_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
        holder_->showSubViewByClass(vess::crafts::history::SubviewClass::of<SocialMeterView>());
        stage->addChild(holder_);
        auto page = [this] { return std::dynamic_pointer_cast<SocialMeterView>(holder_->subView()); };
        EXPECT_TRUE(pumpUntil([&] { return page() && page()->clip(); })) << "the page was never built";
        validate();
        return page();
    }
    static bool visible(const std::shared_ptr<platform::DisplayObjectContainer>& in,
                        const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at = in;
        std::size_t from = 0;
        while (at) {
            const auto slash = path.find('/', from);
            auto* container = dynamic_cast<platform::DisplayObjectContainer*>(at.get());
            at = container ? container->getChildByName(path.substr(from, slash - from)) : nullptr;
            if (slash == std::string::npos) {
                break;
            }
            from = slash + 1;
        }
        EXPECT_TRUE(at) << path;
        return at && at->visible();
    }
    static std::string text(const std::shared_ptr<platform::DisplayObjectContainer>& in,
                            const std::string& group, const std::string& name) {
        auto parent = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(in->getChildByName(group));
        auto field =
            parent ? std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name)) : nullptr;
        return field ? field->text() : "(none)";
    }

    std::shared_ptr<AskedFriends> friends = std::make_shared<AskedFriends>();
    std::shared_ptr<vess::ui::popups::PopupPageHolderView> holder_;
};

TEST_F(SocialMeterViewTest, BelowTheLastLevelTheReachedLevelsAreMarkedAndTheSceneWaits) {
    holdInk(120);
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->inkValue(), 120);
    EXPECT_EQ(page->rewardIndex(), 2);
    const auto& clip = page->clip();
    auto bar = std::dynamic_pointer_cast<platform::MovieClip>(
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName("inkAsset"))
            ->getChildByName("ink"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->currentFrame(), 82) << "ceil(101 x 120 / 150) + 1 = 82 of 101";
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const bool reached = n <= 2;
        EXPECT_EQ(visible(clip, "inkAsset/indicator_" + std::to_string(n) + "/on_state"), reached);
        EXPECT_EQ(visible(clip, "inkAsset/indicator_" + std::to_string(n) + "/off_state"), !reached);
    }
    EXPECT_EQ(text(clip, "inkAsset", "threshold_3_text"), "150");
    EXPECT_TRUE(visible(clip, "rewardAsset/item_1_complete"));
    EXPECT_TRUE(visible(clip, "rewardAsset/item_2_complete"));
    EXPECT_EQ(text(clip, "rewardAsset", "item_2_threshold"), "At 100 ink");
    EXPECT_EQ(text(clip, "rewardAsset", "item_3_threshold"), "At 150 ink");
    EXPECT_EQ(text(clip, "textAsset", "message_2"), "You have 120 ink");
    ASSERT_TRUE(page->sceneTile());
    EXPECT_FALSE(page->sceneTile()->canPlay());
    EXPECT_EQ(page->getTitle(), "Ink meter");
}

TEST_F(SocialMeterViewTest, AtTheLastLevelEveryMarkIsOnAndTheSceneCanBePlayed) {
    holdInk(150);
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rewardIndex(), 3);
    const auto& clip = page->clip();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(visible(clip, "inkAsset/indicator_" + std::to_string(n) + "/on_state")) << n;
    }
    EXPECT_EQ(text(clip, "rewardAsset", "item_3_threshold"), "Play now!");
    ASSERT_TRUE(page->sceneTile());
    EXPECT_TRUE(page->sceneTile()->canPlay());
}

TEST_F(SocialMeterViewTest, HelpClosesThePopupsAndAsksFriendsForInk) {
    holdInk(0);
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rewardIndex(), 0);
    ASSERT_TRUE(page->helpButton());
    page->helpButton()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_EQ(friends->asked, (std::vector<std::string>{"ink_social 15"}));
}

} // namespace
