// The kingdom-complete popup on the art the content generator writes: the kingdom named in the
// message through its "title" variable, its picture covering the holder, the "AWESOME" button
// widened for a long translation and centred under the picture, and its two buttons, which close
// alike but for their sounds and post nothing; the upgrade reward popup's texts and reward.
#include "vess/ui/popups/KingdomCompletePopup.h"

#include <memory>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "PopupArtFixture.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/UpgradedRewardPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/KingdomCompletePopupView.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"
#include "vess/vaz/PostedStories.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::popups::KingdomCompletePopup;
using vess::ui::popups::KingdomCompletePopupView;
using vess::ui::popups::PopupCloseButton;

// Hands the event straight to the target with no pointer position or hit test, so a test decides
// itself which sprite is clicked.
void click(platform::DisplayObject& target) {
    platform::MouseEvent e(platform::MouseEvent::CLICK, true);
    target.dispatchEvent(e);
}

// Asks whether a sound was created, not whether it is playing now. A sound from an earlier case
// would still count, which is why the tests that use this reset the audio manager at the top of
// each case.
bool soundMade(const char* name) {
    return vess::audio::AudioManager::instance().IsAudioCreated(name);
}

// One fixture object serves all the cases of a test's loop, so the loops clear the popup queue
// themselves, and the counters and sounds where they matter.
class KingdomCompletePopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::kingdomCompleteView()));
        // Records name themselves through the text store, as the game root wires it.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        // No title is set on the record. It comes from the text store by the key "qel_title" in
        // the group "island", so a test that parses no such text gets no name to check.
        auto qel = std::make_shared<backend::VO::IslandTypeVO>();
        qel->key = "qel";
        qel->tier = 1;
        // The static data is prepared before the table is put, and both come before a popup opens:
        // the popup is given a bare key and has to find the record through the table.
        questtest::prepareStaticData();
        questtest::putTable("IslandTypeVO", std::vector<std::shared_ptr<backend::VO::IslandTypeVO>>{qel});
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7, true);
        // The kingdom's picture: 128 x 96 into a holder of 200 x 150.
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *VessAssetDescriptorEnum::makeDescriptorForImageLoad(qel->imagePath(), true));
        // Both sizes are 4:3, so one factor, 200 / 128 = 150 / 96 = 1.5625, fills the holder on
        // both axes. The URL above is made from the same record that the popup finds, so the
        // picture is served where the view asks for it.
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("qel", 128, 96));
        http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
        // This counts the close event on the global bus, while `closed` counts the popup's own
        // callback. A single click has to raise each of them once.
        clicked_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            vess::ui::popups::PopupViewBase::POPUP_CLOSE_BUTTON_CLICKED,
            [this](platform::Event&) { ++closeClicks; });
    }
    // The popups' close callbacks capture this fixture, so the queue is emptied while the fixture
    // and what its base set up are still there. The text provider is process-wide and is put back
    // for the tests that follow.
    void TearDown() override {
        backend::VO::TextLookup::setProvider(previousTexts_);
        queue().killAll();
        PopupArtFixture::TearDown();
    }
    // The argument is pasted into the XML as it is, so it must hold no markup characters such as
    // "<" or "&". "%title%" is the place where the kingdom's title goes.
    void texts(const std::string& awesome) {
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><CONGRATS>Well done!</CONGRATS>"
            "<YOU_FINISHED>You finished the story of %title%.</YOU_FINISHED><AWESOME>" +
            awesome + "</AWESOME></generic><island><qel_title>Qel</qel_title></island></texts>");
    }
    // Returns once the view is ready to be measured: its art loaded and, for a known kingdom, its
    // picture decoded as well. A key without a record never gets a picture, so for it that part of
    // the wait is skipped; otherwise the wait would run to its five second limit and fail.
    std::shared_ptr<KingdomCompletePopup> open(const std::string& kingdom = "qel") {
        auto popup = r51core::ui::UIComponent::create<KingdomCompletePopup>(kingdom);
        // Set before the popup is displayed, so that no closing can go uncounted.
        popup->onCloseCallback = [this] { ++closed; };
        queue().displayPopup(popup);
        EXPECT_TRUE(pumpUntil(
            [&] {
                validate();
                auto v = view(*popup);
                return v && v->isAllReady() &&
                       (!v->islandTypeVO() || (v->sceneImage() && v->sceneImage()->bitmapData()));
            },
            5000));
        // A last layout pass after the wait, so that the sizes and positions the tests read are
        // settled.
        validate();
        return popup;
    }
    // Null when the popup has no display yet or one of another type, so callers check the result
    // before using it.
    static std::shared_ptr<KingdomCompletePopupView> view(const KingdomCompletePopup& popup) {
        return std::dynamic_pointer_cast<KingdomCompletePopupView>(popup.display());
    }
    // Missing art, a missing child and a child that is not a text field all give "(none)", so a
    // comparison fails with a readable difference instead of a crash.
    [[nodiscard]] static std::string textOf(const platform::DisplayObjectContainer* art, const char* name) {
        auto tf = art ? std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(name)) : nullptr;
        return tf ? tf->text() : "(none)";
    }

    // What setProvider returned in SetUp, kept so that TearDown can put it back.
    backend::VO::TextLookup::Provider previousTexts_;
    // Any story the popup might post.
    vaztest::PostedStories posts;
    int closed = 0;
    int closeClicks = 0;
    platform::ScopedListener clicked_;
};

// The unknown key matters as much as the known one: its title is empty, and the placeholder is
// replaced by nothing instead of staying in the line as "%title%".
TEST_F(KingdomCompletePopupTest, TheMessageNamesTheKingdomAndItsPictureCoversTheHolder) {
    texts("Awesome");
    struct Case {
        const char* key;
        const char* title;
        const char* info;
        bool picture;
    };
    for (const Case c : {Case{"qel", "Qel", "You finished the story of Qel.", true},
                         // A key that names no kingdom still congratulates, without a name or picture.
                         Case{"nowhere", "", "You finished the story of .", false}}) {
        SCOPED_TRACE(c.key);
        // Takes down the popup of the case before, so that the next one does not have to wait
        // behind it.
        queue().killAll();
        auto popup = open(c.key);
        auto v = view(*popup);
        ASSERT_TRUE(v && v->art());
        EXPECT_EQ(v->title(), c.title);
        EXPECT_EQ(textOf(v->art().get(), "title"), "Well done!");
        EXPECT_EQ(textOf(v->art().get(), "info"), c.info);
        EXPECT_EQ(refreshCode(), 0);
        if (!c.picture) {
            EXPECT_EQ(v->sceneImage(), nullptr);
            // There is no picture to measure here, and the lines below would dereference a null
            // one.
            continue;
        }
        auto holder = v->art()->getChildByName("image_holder");
        ASSERT_TRUE(holder);
        // Both rectangles are taken in the coordinates of the art, so they can be compared
        // whatever scale the picture or its parents have.
        const auto box = holder->getBounds(v->art().get());
        const auto picture = v->sceneImage()->getBounds(v->art().get());
        // 128 x 96 covering 200 x 150, its proportions kept.
        EXPECT_NEAR(picture.width, 200, 0.5);
        EXPECT_NEAR(picture.height, 150, 0.5);
        // Covering means at least as large as the holder on both axes; the half pixel leaves room
        // for rounding.
        EXPECT_GE(picture.width + 0.5, box.width);
        EXPECT_GE(picture.height + 0.5, box.height);
    }
}

// A long kingdom title: the line is written whole, on one row, and drawn within its field instead
// of running out of it.
TEST_F(KingdomCompletePopupTest, ALongKingdomTitleShrinksTheLineToItsField) {
    r51core::managers::I18nManager::instance().parse(
        "<texts><generic><YOU_FINISHED>You finished the story of %title%!</YOU_FINISHED></generic>"
        "<island><qel_title>The kingdom of hollowdeep beyond the northern sea</qel_title></island></texts>");
    auto popup = open();
    auto v = view(*popup);
    ASSERT_TRUE(v && v->art());
    auto info = std::dynamic_pointer_cast<platform::TextField>(v->art()->getChildByName("info"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->text(), "You finished the story of The kingdom of hollowdeep beyond the northern sea!");
    // Without this check the width check below would prove little: a field that wraps keeps its
    // text within its width anyway, but on several rows.
    EXPECT_FALSE(info->wordWrap());
    EXPECT_LE(info->textWidth(), info->width()) << "the whole line inside the field";
    EXPECT_LE(info->textHeight(), info->height()) << "one row";
}

// The background and the label grow by different amounts, and both have to stay centred on the
// holder. For a text 150 wide the background becomes 170 and the label 152, which leaves 9 on each
// side of the label.
TEST_F(KingdomCompletePopupTest, ALongTranslationWidensTheButtonWhichStaysCentredUnderThePicture) {
    struct Case {
        const char* awesome;
        bool widened;
    };
    // The generated button: a background of 140 with a label field of 100 in it.
    for (const Case c : {Case{"Yes", false}, Case{"Absolutely wonderful, truly", true}}) {
        SCOPED_TRACE(c.awesome);
        queue().killAll();
        texts(c.awesome);
        auto v = view(*open());
        ASSERT_TRUE(v && v->shareLabel() && v->shareBackground());
        const auto label = v->shareLabel();
        EXPECT_EQ(label->text(), c.awesome);
        const double textWidth = label->textWidth();
        // The measured width depends on the font, so the case first proves that its text lies on
        // the intended side of 100. If it did not, the sizes checked below would belong to the
        // other case.
        ASSERT_EQ(textWidth > 100, c.widened) << "the case's text must (not) overflow the field";
        if (c.widened) {
            EXPECT_DOUBLE_EQ(v->shareBackground()->width(), textWidth + 20);
            EXPECT_DOUBLE_EQ(label->width(), textWidth + 2);
        } else {
            EXPECT_DOUBLE_EQ(v->shareBackground()->width(), 140);
            EXPECT_DOUBLE_EQ(label->width(), 100);
        }
        const auto art = v->art().get();
        const auto button = v->shareBackground()->getBounds(art);
        const auto field = label->getBounds(art);
        const auto holder = art->getChildByName("image_holder")->getBounds(art);
        EXPECT_NEAR(button.x + button.width / 2, holder.x + holder.width / 2, 0.5) << "under the picture";
        EXPECT_NEAR(field.x + field.width / 2, button.x + button.width / 2, 0.5) << "the label on its button";
        // Checked on the left and then on the right, since being centred alone would still allow a
        // label wider than its button.
        EXPECT_LE(button.x, field.x) << "the text stays on the button";
        EXPECT_GE(button.x + button.width, field.x + field.width);
    }
}

// The two clicks go through the same steps and differ in the sound expected. Closing is checked in
// three places: the queue, the opener's callback and the global close event.
TEST_F(KingdomCompletePopupTest, BothButtonsCloseAlikeButForTheirSoundAndNeitherPosts) {
    texts("Awesome");
    struct Case {
        const char* name;
        bool share;
        const char* sound;
        const char* silent;
    };
    for (const Case c :
         {Case{"awesome", true, vess::ui::VessButton::CLICK_SOUND, PopupCloseButton::CLOSE_SOUND},
          Case{"close", false, PopupCloseButton::CLOSE_SOUND, nullptr}}) {
        SCOPED_TRACE(c.name);
        queue().killAll();
        // The fixture lives through both cases, so without this the second case would count the
        // first one's click as well.
        closed = closeClicks = 0;
        // Reset before the popup opens, so that a sound found later was made in this case.
        vess::audio::AudioManager::instance().reset();
        auto popup = open();
        auto v = view(*popup);
        ASSERT_TRUE(v && v->shareBtn() && v->closeButton());
        // The awesome button takes the click itself; the close button is a component whose
        // clickable part is its sprite.
        click(c.share ? *v->shareBtn() : *v->closeButton()->sprite());
        // The closing needs some time to finish, so the queue is asked after half a second has
        // been pumped.
        pump(500, 10);
        EXPECT_FALSE(queue().isTypeActive<KingdomCompletePopup>(true, false));
        EXPECT_EQ(closed, 1) << "the opener's close callback, once";
        EXPECT_EQ(closeClicks, 1);
        EXPECT_TRUE(soundMade(c.sound));
        // The awesome button must not make the close sound too. The close case has no such claim,
        // so its null is never passed on.
        if (c.silent) {
            EXPECT_FALSE(soundMade(c.silent));
        }
        // The record of posts is not cleared between the cases, so it has to stay empty across
        // both.
        EXPECT_EQ(posts.lines(), std::vector<std::string>{}) << "the banner that opened it posts the story";
    }
    // The back key does not close it.
    auto popup = open();
    EXPECT_FALSE(popup->closeButtonAndr());
}

// This popup is another class with its own art library, so it does not go through open(). It
// shares the queue, the sounds and the record of posts with the tests above.
TEST_F(KingdomCompletePopupTest, TheUpgradeRewardShowsTheBuildingAndItsFirstRewardAndClosesFromBothButtons) {
    ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::UnlockedRewardPopup()));
    r51core::managers::I18nManager::instance().parse(
        "<texts><structure><mill_title>The Mill</mill_title></structure></texts>");
    // The reward "silver*40" names its item by key, so the item goes into the table first and the
    // manager is initialized after that.
    auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
    item->key = "silver";
    item->item_type = "server_stat";
    questtest::putTable("TransactionItemTypeVO",
                        std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>{item});
    vess::managers::ItemTransactionManager::instance().initialize();
    for (const char* button : {"btn_close", "btn_share"}) {
        SCOPED_TRACE(button);
        queue().killAll();
        vess::audio::AudioManager::instance().reset();
        auto level = std::make_shared<backend::VO::StructureTypeVO>();
        level->key = "mill_2";
        level->level = 2;
        // A comma separates the rewards and a star separates an item's key from its amount. The
        // first part gives "+40"; "xp*5" must not show.
        level->upgrade_rewards = "silver*40,xp*5";
        auto base = std::make_shared<backend::VO::StructureBaseTypeVO>();
        // The building's name comes from the base record's key, "mill", through the text
        // "mill_title", and not from the level's key "mill_2".
        base->key = "mill";
        auto popup = r51core::ui::UIComponent::create<vess::ui::popups::UpgradedRewardPopup>(level, base);
        queue().displayPopup(popup);
        // The popup gives out its art itself, and that stays null until the library has loaded.
        ASSERT_TRUE(pumpUntil([&] { return popup->art() != nullptr; }, 5000));
        const auto* art = popup->art().get();
        // The texts parsed above hold no entry for this line or the next, so neither of them comes
        // from there.
        EXPECT_EQ(textOf(art, "title"), "Congratulations");
        EXPECT_EQ(textOf(art, "mesg"), "You've Upgraded");
        EXPECT_EQ(textOf(art, "location_name"), "The Mill");
        EXPECT_EQ(textOf(art, "rewardAmount"), "+40") << "the first reward only";
        click(*art->getChildByName(button));
        pump(500, 10);
        EXPECT_FALSE(queue().isTypeActive<vess::ui::popups::UpgradedRewardPopup>(true, false));
        // Unlike the awesome button of the kingdom-complete popup, neither button here makes the
        // common click sound.
        EXPECT_FALSE(soundMade(vess::ui::VessButton::CLICK_SOUND));
        EXPECT_EQ(posts.lines(), std::vector<std::string>{});
    }
}

} // namespace
