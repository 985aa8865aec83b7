/*
 * Shows the coming-soon popup through the real popup queue and checks its frame, its texts and its
 * OKAY button, then checks that the restricted-access notice leaves the queue empty. The fixture
 * puts the stage, layer and queue in place, then the art, then the texts, so that a popup finds
 * all of them when it is displayed. Time moves only through pump(), so each check of the screen
 * follows one.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PopupArtFixture.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/ComingSoonPopup.h"
#include "vess/ui/popups/ComingSoonPopupView.h"
#include "vess/ui/popups/RestrictedAccessPopup.h"

namespace {

using vess::ui::popups::ComingSoonPopup;
using vess::ui::popups::ComingSoonPopupView;

// The generated coming-soon art on the queue's popup layer, with texts for its keys.
class NoticesTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        stage->addChild(container);
        layerManager.addLayer(layer);
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
        serveArt();
        // A fatal failure here makes GoogleTest skip the test body, so no test waits for art that
        // was never served.
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::comingSoonPopupView()))
            << "the generator writes no coming-soon popup";
        // The title and the button label are shared by all features, while the message has a key
        // that ends in the feature's name.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><COMING_SOON_NEW>Soon!</COMING_SOON_NEW>"
            "<COMING_SOON_achievements>Trophies soon</COMING_SOON_achievements>"
            "<COMING_SOON_t3_theater>Films soon</COMING_SOON_t3_theater><OKAY>Okay</OKAY></generic></texts>");
    }
    void TearDown() override {
        // The queue is a singleton and outlives the test, so it is emptied here, while the stage
        // is still set. The stage reference is cleared by hand because the base class does that
        // only after startQueue(), which this fixture does not call.
        queue.killAll();
        r51core::device::StageReference::setStage(nullptr);
        PopupArtFixture::TearDown();
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    // Takes container in its initializer, so container must stay declared above it.
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
};

TEST_F(NoticesTest, ComingSoonShowsTheFeaturesFrameAndMessage) {
    struct Case {
        const char* feature;
        const char* message;
    };
    for (const Case c : {Case{ComingSoonPopup::ACHIEVEMENTS, "Trophies soon"},
                         Case{ComingSoonPopup::T3_THEATER, "Films soon"}}) {
        SCOPED_TRACE(c.feature);
        auto popup = r51core::ui::UIComponent::create<ComingSoonPopup>(c.feature);
        queue.displayPopup(popup);
        pump(800);
        auto view = std::dynamic_pointer_cast<ComingSoonPopupView>(popup->display());
        ASSERT_TRUE(view && view->clip());
        EXPECT_EQ(view->clip()->currentLabel(), c.feature);
        // A missing field reads as "(none)", which gives a failed comparison instead of a null
        // dereference.
        auto text = [&](const char* name) {
            auto tf = std::dynamic_pointer_cast<platform::TextField>(view->clip()->getChildByName(name));
            return tf ? tf->text() : std::string("(none)");
        };
        EXPECT_EQ(text("title_tf"), "Soon!");
        EXPECT_EQ(text("message_tf"), c.message);
        EXPECT_EQ(text("button_label_tf"), "Okay");
        EXPECT_FALSE(view->showCloseButton());
        auto ok = view->clip()->getChildByName("ok_btn");
        ASSERT_TRUE(ok);
        ok->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
        pump(300);
        EXPECT_FALSE(queue.isStaged(popup)) << "OKAY closes it";
    }
}

TEST_F(NoticesTest, TheRestrictedAccessNoticeIsOnlyForAndroid) {
    EXPECT_FALSE(vess::ui::popups::RestrictedAccessPopup::tryShowAndroidRestrictedAccessPopup());
    // Neither count can be negative, so a sum of 0 means that nothing is on screen and nothing
    // waits.
    EXPECT_EQ(queue.numStaged() + queue.numQueued(), 0);
}

} // namespace
