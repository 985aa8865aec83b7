/*
 * Shows a scene's picture on a button, with an alert badge that goes once the scene's play count
 * is above zero. The count is checked when the art is ready and again on each EXIT_HOG, until the
 * badge is settled and the listener is dropped.
 */
#include "vess/ui/components/hud/T3PromoIcon.h"

#include "backend/VO/UserSceneVO.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/util/LoadImageUtil.h"

namespace vess::ui::components::hud {

T3PromoIcon::T3PromoIcon(ConstructionKey key, std::string sceneKey)
    : HudLocationNavButton(key), sceneKey_(std::move(sceneKey)) {
    clickHandler = [this] { tap(); };
    exitHog_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        EXIT_HOG, [this](platform::Event&) { checkBadge(); });
}

void T3PromoIcon::addAssetsRequired() {
    addAssetToDownload(assetDesc());
}

r51core::assets::AssetDescriptorPtr T3PromoIcon::assetDesc() const {
    return datatypes::VessAssetDescriptorEnum::t3Icon();
}

// The scene key is the file name: a key "abc" gives "$CATALOG$/img/t3/more/$UISCALE$/abc.jxr".
std::string T3PromoIcon::imageUrl() const {
    return std::string(IMAGE_FOLDER) + "more/$UISCALE$/" + sceneKey_ + ".jxr";
}

void T3PromoIcon::onButtonReady() {
    if (auto holder =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button()->getChildByName("holder"))) {
        // The size is read before the load starts, because a container's size follows its
        // children.
        const double w = holder->width();
        const double h = holder->height();
        (void)managers::util::LoadImageUtil::loadImage(imageUrl(), nullptr, holder, w, h);
    }
    checkBadge();
}

bool T3PromoIcon::badgeShown() const {
    return button() && button()->getChildByName("alert") != nullptr;
}

// An event may come before the art, so a missing button is no error: onButtonReady() checks again.
// Without a scene record, or with count 0, the badge and the listener stay.
void T3PromoIcon::checkBadge() {
    if (!button()) {
        return;
    }
    const auto scene = managers::hog::HogMasteryManager::instance().getUserSceneVOByName(sceneKey_);
    if (scene && scene->count > 0) {
        if (auto alert = button()->getChildByName("alert")) {
            button()->removeChild(alert.get());
        }
        exitHog_ = platform::ScopedListener();
    }
}

void T3PromoIcon::tap() {
    managers::T3SceneManager::instance().launchT3ScenePopup();
}

void T3PromoIcon::dispose() {
    exitHog_ = platform::ScopedListener();
    HudLocationNavButton::dispose();
}

} // namespace vess::ui::components::hud
