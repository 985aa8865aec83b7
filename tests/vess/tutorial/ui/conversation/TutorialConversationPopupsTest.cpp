// The tutorial's conversation proxies and conversations on the real popup queue and the virtual
// clock, with views that are ready at once: the animated one a GPU component with a display the
// ink characters' effect goes into.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../../ui/popups/VessPopupTestSupport.h"
#include "backend/VO/MaterialTypeVO.h"
#include "platform/core/Event.h"
#include "platform/display/Multitouch.h"
#include "platform/gpu/Sprite.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/assets/loading/AssetsStorage.h"
#include "r51core/assets/loading/bulkloader/BulkLoader.h"
#include "r51core/managers/I18nManager.h"
#include "vess/TutorialStatusWired.h"
#include "vess/events/QuestEvent.h"
#include "vess/quests/ui/components/IConversationView.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"
#include "vess/tutorial/ui/conversation/TutorialAnimatedPopupProxy.h"
#include "vess/tutorial/ui/conversation/animated/CraftingRecipeConversationPopupTutorial.h"
#include "vess/tutorial/ui/conversation/animated/InklingsConversationPopupTutorial.h"
#include "vess/ui/popups/ConversationParts.h"
#include "vess/ui/stage3DEffects/InklingIntroEffect.h"

namespace {

using vess::events::QuestEvent;
using vess::tutorial::datatypes::StepsVO;
using vess::tutorial::ui::conversation::InklingAnimatedPopupProxy;
using vess::tutorial::ui::conversation::animated::CraftingRecipeConversationPopupTutorial;
using vess::tutorial::ui::conversation::animated::InklingsConversationPopupTutorial;
using vess::ui::popups::ConversationParts;
using vess::ui::stage3DEffects::InklingIntroEffect;
using namespace vesspopuptest;

// The dialog box of either kind; the GPU one has a display of two children, as the real view's
// gradient and box.
class FakeView : public vess::stage3DUI::Stage3DUIComponent,
                 public vess::quests::ui::components::IConversationView {
public:
    // The base gets a GPU sprite or null, so display() may only be used in the GPU case. The two
    // children give the tests a bottom and a top: an effect inserted between them lands at index 1
    // and brings the count to three, which effectAtIndexOne checks.
    FakeView(platform::EventDispatcher* parent, bool gpu)
        : Stage3DUIComponent(gpu ? std::make_shared<platform::gpu::Sprite>() : nullptr), parent(parent) {
        if (gpu) {
            display()->addChild(std::make_shared<platform::gpu::Sprite>());
            display()->addChild(std::make_shared<platform::gpu::Sprite>());
        }
    }
    // Keeps every shown line as "name:text", so a test can tell both whether a line has appeared
    // yet and which speaker it was given to.
    void showDialog(const std::string& name, const std::string& text) override { lines.push_back(name + ":" + text); }
    void showView() override {}
    void hideView() override {}
    void disposeUI() override {}
    void setVisible(bool) override {}
    [[nodiscard]] platform::Rectangle getDialogBoxBounds() const override { return {}; }
    // Stands for a tap on the box. The event goes to the dispatcher handed to the factory, and the
    // conversation decides what follows: with the two lines of "inks" the first tap brings the
    // second line and the second tap closes.
    void tapNext() const { parent->dispatchEvent(platform::Event(QuestEvent::SHOW_NEXT_DIALOG)); }

    // Not owned, so tapNext is only valid while the dispatcher given to the factory is alive.
    platform::EventDispatcher* parent;
    std::vector<std::string> lines;
};

class InklingConversations : public ::testing::Test, public VessPopupFixture {
protected:
    // The loaders, the view factories, the texts and the conversation's effect are all shared by
    // the whole process, so each test starts by putting them into a known state.
    InklingConversations() {
        // No art is served: an earlier test's failed load must not answer this one's at once.
        r51core::assets::AssetsLoaderManager::instance().reset();
        r51core::assets::AssetsStorage::reset();
        r51core::assets::BulkLoader::reset();
        auto& parts = ConversationParts::current();
        // Both factories call ready before they return, so the conversation hears that its view is
        // ready while it does not yet hold the pointer to it.
        parts.makeNativeView = [this](std::vector<std::string>, platform::EventDispatcher* parent,
                                      std::function<void()> ready) {
            // Kept out of gpuView on purpose: a gpuView that is still null tells a test that the
            // native view was chosen.
            auto view = std::make_shared<FakeView>(parent, false);
            ready();
            return view;
        };
        parts.makeStage3DView = [this](std::vector<std::string>, platform::EventDispatcher* parent,
                                       std::function<void()> ready, bool, bool) {
            // Stored before ready runs, so the test can already reach the view if ready sets off
            // the first line.
            gpuView = std::make_shared<FakeView>(parent, true);
            ready();
            return gpuView;
        };
        parts.showSpinner = [] {};
        parts.hideSpinner = [] {};
        // "###" parts the lines and the first ":" parts speaker from text, so "inks" holds two
        // lines, one by "_vess" and one by "_inkling", while "plain" holds a single line.
        r51core::managers::I18nManager::instance().parse(
            "<texts><tutorial_dialogues><inks>_vess:We are here.###_inkling:Hello</inks>"
            "<plain>davave:No ink characters</plain></tutorial_dialogues></texts>");
        // The effect is held statically by the conversation class, so one left by an earlier test
        // would be taken for this test's preloaded one.
        InklingsConversationPopupTutorial::dropEffect();
    }
    ~InklingConversations() override {
        InklingsConversationPopupTutorial::dropEffect();
        // The factories capture this fixture, so they must be replaced before it is destroyed; a
        // later conversation would otherwise call into a dead object.
        ConversationParts::current() = {};
        platform::Multitouch::reset();
    }

    // Puts a conversation on the queue the way a tutorial step does: the dialogue's key travels in
    // the step's action data, and the close callback counts into closes. With views that are ready
    // at once, the view exists when this returns.
    std::shared_ptr<InklingAnimatedPopupProxy> show(const std::string& dialogue) {
        StepsVO step;
        step.action_data["Dialogue"] = dialogue;
        auto proxy = r51core::ui::UIComponent::create<InklingAnimatedPopupProxy>(
            nullptr, [this] { ++closes; }, true, std::vector<std::string>{}, step);
        queue.displayIndependantPopup(proxy);
        return proxy;
    }
    // Gives null when the proxy's player is not an inklings conversation, so tests that are about
    // the kind of player assert on it first.
    static std::shared_ptr<InklingsConversationPopupTutorial> conversationOf(const InklingAnimatedPopupProxy& p) {
        return std::dynamic_pointer_cast<InklingsConversationPopupTutorial>(p.player());
    }
    // An effect whose art is still on its way (its load is not started): it comes when the test says.
    static std::shared_ptr<InklingIntroEffect> pendingEffect() {
        // Adopted before the conversation is shown, so the conversation finds this effect and
        // waits for it instead of loading one of its own.
        auto effect = std::make_shared<InklingIntroEffect>();
        InklingsConversationPopupTutorial::adoptEffect(effect);
        return effect;
    }
    // Hands over the art by hand, in place of a finished load. A failed ASSERT leaves only this
    // helper; the calling test runs on.
    static void arrive(const std::shared_ptr<InklingIntroEffect>& effect) {
        ASSERT_TRUE(effect);
        effect->artArrived(std::make_shared<platform::gpu::Sprite>());
    }
    // Three children are the fake view's two and the effect. Index 1 therefore means above the
    // bottom child and below the top one.
    [[nodiscard]] bool effectAtIndexOne(const std::shared_ptr<InklingIntroEffect>& effect) const {
        return gpuView && effect && gpuView->display()->numChildren() == 3 &&
               gpuView->display()->getChildAt(1) == effect->display();
    }

    // The latest GPU view; a second conversation replaces it, so lines read after that are the new
    // conversation's.
    std::shared_ptr<FakeView> gpuView;
    int closes = 0;
};

TEST_F(InklingConversations, APreloadedEffectShowsTheFirstLineAtOnceAboveTheViewsBottomChild) {
    // Starts the load ahead of the conversation. The art is then supplied through arrive, and the
    // clock is never advanced in this test, which proves that the first line does not wait for a
    // timer.
    InklingsConversationPopupTutorial::startloadingInklingAnimation();
    const auto effect = InklingsConversationPopupTutorial::effect();
    arrive(effect);
    auto proxy = show("inks");
    ASSERT_TRUE(gpuView);
    EXPECT_EQ(gpuView->lines, std::vector<std::string>{"_vess:We are here."});
    EXPECT_TRUE(effectAtIndexOne(effect));
    EXPECT_EQ(conversationOf(*proxy)->shownEffect(), effect);
    gpuView->tapNext();
    // The second tap is past the last of the two lines, so it closes the conversation.
    gpuView->tapNext();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(InklingsConversationPopupTutorial::effect(), nullptr) << "the close forgets it";
    EXPECT_TRUE(effect->isDisposed()) << "its exit ran";
}

TEST_F(InklingConversations, ALateEffectHoldsTheFirstLineInStepsOf100Ms) {
    const auto effect = pendingEffect();
    auto proxy = show("inks");
    ASSERT_TRUE(gpuView);
    // The tries at 100 and 200 ms find no art. It arrives at 250 ms, and the 50 ms added below
    // reach the try at 300 ms, which shows the line.
    time.advance(250);
    EXPECT_TRUE(gpuView->lines.empty());
    arrive(effect);
    EXPECT_TRUE(gpuView->lines.empty()) << "the next try comes at the next 100 ms";
    time.advance(50);
    EXPECT_EQ(gpuView->lines, std::vector<std::string>{"_vess:We are here."});
    EXPECT_TRUE(effectAtIndexOne(effect));
}

TEST_F(InklingConversations, TwoInARowEachShowAnEntranceTheSecondAFreshEffect) {
    InklingsConversationPopupTutorial::startloadingInklingAnimation();
    const auto first = InklingsConversationPopupTutorial::effect();
    arrive(first);
    show("inks");
    gpuView->tapNext();
    gpuView->tapNext();
    time.advance(2000);
    EXPECT_EQ(InklingsConversationPopupTutorial::effect(), nullptr);
    // No effect is preloaded this time, so the one found afterwards was started by the
    // conversation itself. The first was forgotten at the close and could not play its entrance
    // again.
    show("inks");
    const auto second = InklingsConversationPopupTutorial::effect();
    ASSERT_TRUE(second) << "the next conversation loads one of its own";
    EXPECT_NE(second, first);
    // Only the first conversation was tapped to its end; the second is still open.
    EXPECT_EQ(closes, 1);
}

// Art that never comes would hold the conversation, its blocker and the step for good.
TEST_F(InklingConversations, ArtThatNeverComesIsGivenUpAfter10SecondsAndTheConversationGoesOn) {
    // The art's request never ends.
    (void)pendingEffect();
    auto proxy = show("inks");
    // At 9.9 s the conversation still waits; the next 200 ms carry the clock to 10.1 s, past the
    // limit, whichever side of the exact 10 s the last try falls.
    time.advance(9900);
    EXPECT_TRUE(gpuView->lines.empty());
    time.advance(200);
    EXPECT_EQ(gpuView->lines, std::vector<std::string>{"_vess:We are here."});
    EXPECT_TRUE(conversationOf(*proxy)->gaveUpOnEffect());
    // Only the view's own two children: after giving up, the effect is not inserted.
    EXPECT_EQ(gpuView->display()->numChildren(), 2);
    gpuView->tapNext();
    gpuView->tapNext();
    EXPECT_EQ(closes, 1);
    // The close forgets the effect even when it was never shown, so the next conversation does not
    // inherit a load that hangs.
    EXPECT_EQ(InklingsConversationPopupTutorial::effect(), nullptr);
}

TEST_F(InklingConversations, ArtThatFailsToLoadShowsTheConversationAtOnceWithoutIt) {
    const auto effect = pendingEffect();
    auto proxy = show("inks");
    EXPECT_TRUE(gpuView->lines.empty());
    // The failure only marks the effect; the waiting conversation notices it at its next try, so
    // 100 ms are enough instead of the full 10 seconds.
    effect->artFailedToLoad();
    time.advance(100);
    EXPECT_EQ(gpuView->lines, std::vector<std::string>{"_vess:We are here."});
    EXPECT_EQ(gpuView->display()->numChildren(), 2);
}

TEST_F(InklingConversations, AConversationWithoutAnInkSpeakerShowsAtOnceWithoutTheEffect) {
    auto proxy = show("plain");
    // Without an ink speaker the native view is used, which has no GPU display to put an effect
    // into.
    EXPECT_EQ(gpuView, nullptr);
    ASSERT_TRUE(conversationOf(*proxy));
    EXPECT_TRUE(conversationOf(*proxy)->isStarted()) << "no wait for art it has nowhere to show";
    EXPECT_EQ(conversationOf(*proxy)->shownEffect(), nullptr);
}

// The glow table: what each "HighlightCraftingItem" value lights.
TEST(CraftingRecipeGlow, EachValueLightsItsMaterials) {
    auto material = [](const char* key, const char* category, const char* sub, const char* type) {
        backend::VO::MaterialTypeVO m;
        m.key = key;
        m.inventory_category = category;
        m.inventory_subcategory = sub;
        m.item_type = type;
        return m;
    };
    // The position in this list is the index into each row of expected glows below. Several
    // entries are near misses, there to show which field a value is compared with.
    const std::vector<backend::VO::MaterialTypeVO> page = {
        material("quill", "tools", "pens", "craft"),       // 0
        material("sheet", "other", "paper", "craft"),      // 1: sub-category "paper" is not "paper"
        material("ink_blue", "ink", "", "drop"),           // 2
        material("ink_request1", "ink", "", "viral"),      // 3
        material("knife", "tools", "dyecut", "craft"),     // 4
        material("box", "other", "", "base"),              // 5: "other" but not crafted
    };
    struct Row {
        const char* value;
        std::vector<bool> glows;
    };
    // "paper" lights tiles 0 and 4, the two in category "tools", and not the sheet. "ink" lights
    // both inks, while "social_ink" lights only the "viral" one at 3. "objects" needs category
    // "other" together with type "craft", so it lights 1 but not the box at 5. An unknown value
    // lights nothing.
    for (const auto& row : std::vector<Row>{{"paper", {true, false, false, false, true, false}},
                                            {"ink", {false, false, true, true, false, false}},
                                            {"social_ink", {false, false, false, true, false, false}},
                                            {"dyecut", {false, false, false, false, true, false}},
                                            {"objects", {false, true, false, false, false, false}},
                                            {"all_objects", {true, true, true, true, true, true}},
                                            {"nothing_known", {false, false, false, false, false, false}}}) {
        // Names the row in a failure, since the comparison itself prints only two lists of
        // booleans.
        SCOPED_TRACE(row.value);
        std::vector<bool> glows;
        for (const auto& m : page) {
            glows.push_back(CraftingRecipeConversationPopupTutorial::tileMatches(row.value, &m));
        }
        EXPECT_EQ(glows, row.glows);
    }
    // A null material is a valid argument: "all_objects" matches without looking at it, while a
    // value that needs a field of the material does not match.
    EXPECT_TRUE(CraftingRecipeConversationPopupTutorial::tileMatches("all_objects", nullptr));
    EXPECT_FALSE(CraftingRecipeConversationPopupTutorial::tileMatches("paper", nullptr))
        << "a tile that has not found its material";
}

} // namespace
