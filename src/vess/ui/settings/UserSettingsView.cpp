/*
 * Runs the settings page from its opening analytics event to its closing steps. addAssetsRequired
 * creates the SettingsPopupSubview column and requests the art; onAssetsArrived then adds the
 * promotion, the legal links and the version texts to that column's left and right halves.
 * updateLayout places the content and drives the native ad zone, which is positioned by the
 * promotion tile's screen point. Taps that need the page are guarded against its disposal. dispose
 * restores the audio, clears the shared settings flags and hides the zone.
 */
#include "vess/ui/settings/UserSettingsView.h"

#include <cmath>
#include <utility>

#include "analytics/RVTAnalytics.h"
#include "backend/VO/UserVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "r51core/Game.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/utils/UnicodeCase.h"
#include "vess/UserState.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/NativeDialogsManager.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/TutorialArrows.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/AccountNotices.h"
#include "vess/ui/settings/SettingsPopupSubview.h"
#include "vess/ui/settings/toggles/NetworkToggle.h"

namespace vess::ui::settings {

namespace {

using backend::seams::SeamRegistry;
using r51core::assets::WaitingForAssetsSprite;

std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}

managers::UserSettingsManager& settingsManager() {
    return managers::UserSettingsManager::instance();
}

// Empty while no user is loaded or the user has no play id; the user id line then shows its
// caption alone.
std::string playId() {
    const auto& user = UserState::instance().userVO();
    return user && user->playId ? *user->playId : std::string();
}

std::string appLocale() {
    return r51core::Game::getFlashVars().get("appLocale").asString();
}

} // namespace

// The impression is logged when the page object is built, before its art has arrived, so a page
// whose art fails is counted too.
UserSettingsView::UserSettingsView(ConstructionKey key) : PopupSubview(key) {
    // A process whose analytics failed to start has no instance: the page opens without the event.
    if (!analytics::RVTAnalytics::hasInstance()) {
        r51core::Game::Trace("ad_action not logged: the analytics library did not start");
        return;
    }
    auto details = platform::amf::Value::object();
    details.set("player_id", playId());
    details.set("creative", "Main_Button");
    details.set("placement", "More_Orvane");
    details.set("type", "Impression");
    details.set("locale", appLocale());
    details.set("EventDesc", "This event tracks the impressions on More Orvane Button");
    analytics::RVTAnalytics::instance().logAnalyticsEventWithContext("ad_action", details);
}

std::string UserSettingsView::getTitle() const {
    return r51core::utils::UnicodeCase::toUpperCase(generic("SETTINGS_TITLE"));
}

std::string UserSettingsView::xPromoZone() {
    return managers::UserSettingsManager::xPromoTileZone();
}

// Null unless a highlight exists and its catcher is on screen at the moment.
std::shared_ptr<platform::Sprite> UserSettingsView::tapCatcher() const {
    return dismissable_ != nullptr && dismissable_->catcherShown() ? dismissable_->catcher() : nullptr;
}

void UserSettingsView::addAssetsRequired() {
    PopupSubview::addAssetsRequired();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    SettingsPopupSubview::Links links;
    // These two links go through the settings manager alone and capture nothing, so they need no
    // check that the page still lives.
    links.language = [] { settingsManager().showLanguageSelectionView(); };
    links.credits = [] { settingsManager().showCreditsView(); };
    // The lock keeps the page alive during the call, and isDisposed covers a page that is closed
    // but still owned by someone. The raw this is used only after both checks.
    links.support = [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            openLink(SUPPORT_URL);
        }
    };
    column_ = WaitingForAssetsSprite::create<SettingsPopupSubview>(std::move(links));
    // The column centres its row within its own width, so it is given the full app width to centre
    // in.
    column_->setExplicitWidth(r51core::Game::appWidth());
    (void)waitForChild(column_);
    using E = datatypes::VessAssetDescriptorEnum;
    for (const auto& ad : {E::settingsTitle(), E::settingsOrvaneBtn(), E::settingsBG(), E::xPromoTile()}) {
        addAssetToDownload(ad);
    }
}

// Sizes are given unscaled and rounded down after scaling: 25 at a scaleFactor of 1.5 is 37.5 and
// becomes 37. When GameText yields no field, the plain one is returned, so callers never get null.
std::shared_ptr<platform::TextField> UserSettingsView::makeText(const std::string& text, double size,
                                                                bool underline) {
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = std::floor(size * scaleFactor);
    format.font = datatypes::FontFamilyEnum::getLocaleCompatibleFont();
    format.align = "center";
    format.bold = false;
    format.underline = underline;
    field->setDefaultTextFormat(format);
    field->setAutoSize("center");
    field->setText(text);
    if (auto fitted = GameText::createFromTextField(field, "", false)) {
        return fitted;
    }
    return field;
}

// Adds a click handler that runs only while the page is alive and not disposed, so the functions
// passed in may capture this directly. The handle is kept in clicks_, which dispose clears. A null
// target is ignored.
void UserSettingsView::listenClick(const std::shared_ptr<platform::DisplayObject>& target,
                                   std::function<void()> onClick) {
    if (!target) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    clicks_.emplace_back(
        target->addEventListener(platform::MouseEvent::CLICK, [this, weak, onClick](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onClick();
            }
        }));
}

void UserSettingsView::onAssetsArrived() {
    using E = datatypes::VessAssetDescriptorEnum;
    orvane_ = getSpriteBitmapCached(E::settingsOrvaneBtn(), nullptr, false);
    tile_ = getSpriteBitmapCached(E::xPromoTile(), nullptr, false);
    // Without both pieces of art nothing is added to the page, not even the column. The base step
    // still runs, and updateLayout leaves the column alone because it has no parent here.
    if (!orvane_ || !tile_) {
        showAssetFailurePopup();
        PopupSubview::onAssetsArrived();
        return;
    }
    (void)VessButton::convertToButton(orvane_);
    listenClick(orvane_, [this] { onOrvaneTapped(); });

    terms_ = makeText(generic("TERMS"), 25, true);
    privacy_ = makeText(generic("PRIVACY"), 25, true);
    auto connector = makeText("&", 25, false);
    version_ =
        makeText(generic("VERSION") + ": " + platform::Capabilities::applicationVersionNumber(), 19, false);
    userId_ = makeText(generic("USER_ID") + ": " + playId(), 19, false);
    listenClick(terms_, [this] { openLink(TERMS_URL); });
    listenClick(privacy_, [this] { openLink(PRIVACY_URL); });

    xPromoRow_ = WaitingForAssetsSprite::create<RowContainer>();
    xPromoRow_->setSpacing(40 * scaleFactor);
    xPromoRow_->addChild(orvane_);
    xPromoRow_->addChild(tile_);
    linksRow_ = WaitingForAssetsSprite::create<RowContainer>();
    linksRow_->setSpacing(5 * scaleFactor);
    linksRow_->addChild(terms_);
    linksRow_->addChild(connector);
    linksRow_->addChild(privacy_);
    infoColumn_ = WaitingForAssetsSprite::create<ColumnContainer>();
    infoColumn_->addChild(version_);
    infoColumn_->addChild(userId_);
    // The column's two halves are null until it has run its own addAssetsRequired, so these
    // additions depend on the wait set up for column_ and cannot move to where it is created.
    column_->leftColumn()->addChild(infoColumn_);
    column_->rightColumn()->addChild(xPromoRow_);
    column_->rightColumn()->addChild(linksRow_);
    addChild(column_);
    // The flag lives in the settings manager and is cleared by dispose, so the highlight belongs
    // to one opening of the page.
    if (settingsManager().showFBHighlight) {
        createHighlight();
    }
    PopupSubview::onAssetsArrived();
}

void UserSettingsView::updateLayout() {
    PopupSubview::updateLayout();
    // The parent test skips a column that was never added because the art failed.
    if (column_ && column_->parent() == this) {
        // A page 1000 wide with a column 800 wide puts the column at x 100.
        column_->setX((width() - column_->width()) / 2);
        column_->setY((height() - column_->height()) / 2);
        for (const auto& row : {xPromoRow_, linksRow_}) {
            if (row && column_->rightColumn()) {
                // This x is relative to the right half, where both rows were added, not to the
                // page.
                row->setX((column_->rightColumn()->width() - row->width()) / 2);
            }
        }
    }
    // Comes after the column is placed, because it reads the tile's position on screen.
    updateAdZone();
    if (arrow_ && column_ && column_->FBButton() && stage() != nullptr) {
        const auto& toggle = column_->FBButton();
        // Two coordinate spaces are in play: the arrow is a child of the page and takes page
        // coordinates, while its catcher is given the switch's bounds on the stage. A switch at x
        // 200 and 80 wide puts the arrow at x 240, on its top edge.
        const platform::Rectangle inPage = toggle->getBounds(this);
        arrow_->setX(inPage.x + inPage.width / 2);
        arrow_->setY(inPage.y);
        arrow_->setRotation(-90);
        if (dismissable_ != nullptr) {
            dismissable_->updateRect(toggle->getBounds(stage()));
        }
    }
}

// The order of the two tests matters: isBurstlyEnabled is asked only once the launch parameters
// are known to exist.
bool UserSettingsView::adsAllowed() {
    // A page still laid out or disposed while a restart takes the layers down outlives the launch
    // parameters the ad gate needs: no zone is shown or hidden then.
    return r51core::Game::flashVarsInited() &&
           vess::managers::nativeExtensions::VessAdsManager::instance().isBurstlyEnabled();
}

// Called on each layout pass; hides the zone while the page is not ready or not open, and shows it
// once the tile has come to rest.
void UserSettingsView::updateAdZone() {
    if (!adsAllowed()) {
        return;
    }
    const std::string zone = xPromoZone();
    if (!zoneFetched_) {
        // The answer is kept for this opening of the page, so later layout passes do not ask the
        // ad manager again; dispose resets both fields.
        zoneFetched_ = true;
        hasZone_ = vess::managers::nativeExtensions::VessAdsManager::instance().hasZone(zone);
    }
    if (!isAllReady() || !open_ || !tile_) {
        vess::managers::nativeExtensions::BurstlyInfoManager::instance().hideZone(zone);
        return;
    }
    const platform::Point point = tile_->localToGlobal({0, 0});
    // The zone is shown only when two passes in a row find the tile at the same point. If the
    // first pass finds it at (300, 400) after another position, it stores that and returns; the
    // next one, finding (300, 400) again, goes on.
    if (point.x != lastTilePoint_.x || point.y != lastTilePoint_.y) {
        lastTilePoint_ = point;
        return;
    }
    if (!hasZone_) {
        return;
    }
    settingsManager().xpromoTilePoint = point;
    auto& device = r51core::managers::DeviceConfigManager::instance();
    // Below 200 dpi, or on Android, the point is passed as measured. Otherwise both coordinates
    // are halved and rounded down: (301, 400) becomes (150, 200).
    const bool asMeasured = device.dpi() < 200 || device.deviceIsAndroid();
    vess::managers::nativeExtensions::BurstlyInfoManager::instance().showZone(
        zone, asMeasured ? point.x : std::floor(point.x / 2), asMeasured ? point.y : std::floor(point.y / 2));
}

// When the restricted-access popup is shown, it takes the place of the link.
void UserSettingsView::openLink(const std::string& url) {
    if (popups::AccountNotices::tryShowAndroidRestrictedAccessPopup()) {
        return;
    }
    vess::managers::NativeDialogsManager::instance().showNavigateURLGate(url);
}

void UserSettingsView::onOrvaneTapped() {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    if (!device.checkNetwork()) {
        backend::VessDataManager::instance().showSuccessivePingFailPopup();
        return;
    }
    const std::string deviceId = device.deviceUid();
    const std::string bundleId =
        vess::managers::nativeExtensions::VessAdsManager::instance().getBundleID().value_or("");
    // Tested before the audio is touched, so a tap that leads nowhere does not mute the game.
    if (bundleId.empty()) {
        return;
    }
    auto& audio = audio::AudioManager::instance();
    // The game stays inactive and muted for audio until dispose sets it active and restores the
    // settings.
    audio.isGameActive(false);
    audio.Mute(audio::AudioConstants::ALL);
    if (analytics::RVTAnalytics::hasInstance()) {
        analytics::RVTAnalytics::instance().showReferralStore(bundleId, deviceId);
    }
}

void UserSettingsView::createHighlight() {
    arrow_ = vess::ui::TutorialArrows::makeDismissable();
    // A second, non-owning view of the object arrow_ owns, valid only as long as arrow_ holds it.
    // The cast also gives null when no arrow was made, so both cases end without a highlight.
    dismissable_ = dynamic_cast<vess::ui::IDismissableArrow*>(arrow_.get());
    if (dismissable_ == nullptr) {
        arrow_.reset();
        return;
    }
    addChild(arrow_);
    // The arrow's own catcher, above the popups, takes the next tap anywhere and dismisses it; only
    // a tap on the toggle reaches the toggle.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    dismissable_->addInvisibleSprite([this, weak](platform::MouseEvent& e) {
        if (auto self = weak.lock(); self && !isDisposed() && column_ && column_->FBButton()) {
            column_->FBButton()->callClickHandler(e);
        }
    });
}

// Leaves arrow_ and dismissable_ set; dispose drops them at its end.
void UserSettingsView::removeHighlight() {
    if (arrow_) {
        arrow_->dispose();
        arrow_->setVisible(false);
    }
}

void UserSettingsView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Cleared first, so that a layout pass during the closing steps hides the ad zone instead of
    // showing it.
    open_ = false;
    auto& audio = audio::AudioManager::instance();
    audio.isGameActive(true);
    audio.RestoreSettings();
    // The catcher would otherwise stay over the screen after a close by the back key.
    removeHighlight();
    clicks_.clear();
    if (column_) {
        column_->dispose();
    }
    PopupSubview::dispose();
    auto& settings = settingsManager();
    // These flags sit in a singleton that outlives the page and would otherwise carry over to the
    // next opening.
    settings.isSettingsPopupOpen = false;
    settings.showFBHighlight = false;
    // The same gate as in updateAdZone: during a restart the launch parameters may be gone, and
    // the zone is then left alone.
    if (adsAllowed()) {
        vess::managers::nativeExtensions::BurstlyInfoManager::instance().hideZone(xPromoZone());
    }
    zoneFetched_ = false;
    hasZone_ = false;
    column_.reset();
    // Cleared before arrow_ lets go of the object it points to.
    dismissable_ = nullptr;
    arrow_.reset();
}

} // namespace vess::ui::settings
