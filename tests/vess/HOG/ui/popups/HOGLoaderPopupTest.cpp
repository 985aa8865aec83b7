// The scene loader popup on the generated loader library and popup art.
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"

#include <memory>
#include <string>

#include "platform/display/Capabilities.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/ui/popups/BaseHOGLoadingView.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::datatypes::VessPopupCategoryEnum;
using vess::HOG::ui::popups::BaseHOGLoadingView;
using vess::HOG::ui::popups::HOGLoaderEnterView;
using vess::HOG::ui::popups::HOGLoaderExitView;
using vess::HOG::ui::popups::HOGLoaderPopup;

// A network-status popup, as the slow-connection popup is.
class NetStatusPopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "hogloadertest::NetStatusPopup";
    explicit NetStatusPopup(ConstructionKey key)
        : VessPopup(key, CategoryList{&VessPopupCategoryEnum::NET_STATUS_CATEGORY},
                    std::make_shared<platform::Sprite>()) {}
};

// Puts real popups on the queue over the generated art, with one known loading text, and restores
// the operating system name that a test may have changed.
class HOGLoaderPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        platform::ClassRegistry::instance().registerClass<NetStatusPopup>(NetStatusPopup::QUALIFIED_NAME, {});
        r51core::managers::I18nManager::instance().parse(
            "<texts><scenes><SCENE_LOADING_TEXT>Entering the scene</SCENE_LOADING_TEXT></scenes></texts>");
        // Popup art and loader library are both on offer before the queue starts, so a popup shown
        // by a test finds its files.
        serveArt();
        serveLoaderLibrary();
        startQueue();
    }
    void TearDown() override {
        // The popups go first, while the managers they use are still set up. The system name is
        // put back before the device configuration is reset, so that the configuration is next
        // worked out from the real name.
        queue().killAll();
        platform::Capabilities::setOs(os_);
        r51core::managers::DeviceConfigManager::instance().reset();
        r51core::managers::I18nManager::instance().reset();
        PopupArtFixture::TearDown();
    }
    // The shared loader library (both clips), as the generator writes it.
    void serveLoaderLibrary() {
        EXPECT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::loaderInklings()))
            << "the generator writes no loader library";
    }
    // Shows the popup outside the ordinary order of the queue and pumps long enough for its art to
    // load and its display to be built.
    std::shared_ptr<HOGLoaderPopup> show(bool exiting) {
        auto popup = r51core::ui::UIComponent::create<HOGLoaderPopup>(exiting);
        queue().displayIndependantPopup(popup);
        pump(500);
        return popup;
    }
    // A failed ASSERT in here leaves only this helper; the calling test goes on.
    static void expectOpaqueBlackOverAll(const HOGLoaderPopup& popup) {
        ASSERT_TRUE(popup.overlayReference);
        const auto& overlay = popup.overlayReference->display();
        ASSERT_TRUE(overlay);
        const auto geometry = overlay->graphics()->geometry();
        // Exactly one fill, so the colour and alpha read below belong to all that is painted and
        // the bounds are those of the black area alone.
        ASSERT_EQ(geometry.fills.size(), 1U);
        const auto* fill = std::get_if<platform::Graphics::SolidFill>(&geometry.fills[0].fill);
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->color, 0x000000U);
        EXPECT_DOUBLE_EQ(fill->alpha, 1);
        EXPECT_DOUBLE_EQ(geometry.fillBounds.width, 960);
        EXPECT_DOUBLE_EQ(geometry.fillBounds.height, 640);
        EXPECT_EQ(overlay->numChildren(), 0) << "no spinner on the loader's overlay";
    }

    // Read when the fixture is constructed, before a test body can set another name.
    std::string os_ = platform::Capabilities::os();
};

} // namespace

TEST_F(HOGLoaderPopupTest, EachDirectionShowsItsClipWithTheSceneLoadingTextOnBlack) {
    for (const bool exiting : {false, true}) {
        SCOPED_TRACE(exiting ? "exit" : "enter");
        auto popup = show(exiting);
        auto view = std::dynamic_pointer_cast<BaseHOGLoadingView>(popup->display());
        ASSERT_TRUE(view);
        // Comparing both casts with the direction proves that the view is of the right class and
        // not of the other one too.
        EXPECT_EQ(std::dynamic_pointer_cast<HOGLoaderExitView>(view) != nullptr, exiting);
        EXPECT_EQ(std::dynamic_pointer_cast<HOGLoaderEnterView>(view) != nullptr, !exiting);
        ASSERT_TRUE(view->clip());
        EXPECT_EQ(view->clip()->parent(), view.get());
        // Frames count from 1, so this is the start of the clip.
        EXPECT_EQ(view->clip()->currentFrame(), 1);
        EXPECT_FALSE(view->clip()->isPlaying()) << "stopped on its first frame";
        auto text =
            std::dynamic_pointer_cast<platform::TextField>(view->clip()->getChildByName("loadingText"));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), "Entering the scene");
        expectOpaqueBlackOverAll(*popup);
        // The popup is removed and the queue given time to settle, so the second direction does
        // not meet the first one's overlay.
        queue().killAll();
        pump(100);
    }
}

TEST_F(HOGLoaderPopupTest, NetworkStatusPopupsAreHeldBackWhileTheLoaderIsUp) {
    // This one is up before the loader, the later one is asked for while the loader stands. The
    // loader has to deal with both: close the first and keep the second from showing.
    auto staged = r51core::ui::UIComponent::create<NetStatusPopup>();
    queue().displayIndependantPopup(staged);
    pump(100);
    ASSERT_TRUE(queue().isStaged(staged));

    auto loader = show(false);
    EXPECT_TRUE(queue().isCategorySuppressed(&VessPopupCategoryEnum::NET_STATUS_CATEGORY));
    EXPECT_FALSE(queue().isStaged(staged))
        << "a network-status popup staged when the loader renders is closed";
    auto later = r51core::ui::UIComponent::create<NetStatusPopup>();
    // The answer says that the popup was put off and neither shown nor refused.
    EXPECT_EQ(queue().displayPopup(later, true, true), "show_later");

    loader->closePopup();
    pump(500);
    EXPECT_TRUE(loader->isDisposed());
    // The hold lasts only as long as the loader. Were it left behind, network-status popups would
    // stay shut out after the scene had loaded.
    EXPECT_FALSE(queue().isCategorySuppressed(&VessPopupCategoryEnum::NET_STATUS_CATEGORY));
}

TEST_F(HOGLoaderPopupTest, AnIPodGetsOnlyTheSmallSpinnerOnBlackInBothDirections) {
    platform::Capabilities::setOs("iPhone OS 9.3 iPod5,1");
    // The device configuration keeps what it worked out earlier, so it has to be reset before the
    // new system name counts.
    r51core::managers::DeviceConfigManager::instance().reset();
    // Checks the premise: without it a name that is not recognised would show up only as a
    // puzzling failure further down.
    ASSERT_TRUE(r51core::managers::DeviceConfigManager::instance().deviceIsiPod());
    for (bool exiting : {false, true}) {
        SCOPED_TRACE(exiting);
        auto popup = show(exiting);
        ASSERT_TRUE(popup->display());
        // There is a display, but it is not one of the clip views.
        EXPECT_EQ(std::dynamic_pointer_cast<BaseHOGLoadingView>(popup->display()), nullptr);
        expectOpaqueBlackOverAll(*popup);
        queue().killAll();
        pump(100);
    }
}
