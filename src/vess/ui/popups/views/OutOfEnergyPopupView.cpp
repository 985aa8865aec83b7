/*
 * Builds and runs a popup body with ways to refill energy: an ask tile and up to two packs looked
 * up among the energy trades. `onAssetsArrived` takes the art apart, fills the texts and the row
 * and requests a layout; `updateLayout` then places the parts against the background. A purchase
 * event sets a flag that `dispose` reads, so the end of the view is tracked as a close only if no
 * purchase came. The trigger origin goes into the ask tile while the page builds, so it has to be
 * set before the art arrives.
 */
#include "vess/ui/popups/views/OutOfEnergyPopupView.h"

#include <utility>

#include "backend/VO/TradingRecipeVO.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/SubTileEvent.h"
#include "vess/managers/IdlePopupRegistry.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/tradingPost/ui/tiles/EnergyListSubTile.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/tiles/EnergyRequestTile.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::ui::popups {

namespace {
// The lambda runs during static initialisation, which registers the class without a call from
// elsewhere; the bool only gives it something to initialise.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<OutOfEnergyPopupView>(
        OutOfEnergyPopupView::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;

constexpr const char* IDLE_HINT_POPUP = "com.tovrin.vess.ui.popups::VovidavuPopup";
constexpr const char* ENERGY_TRADE_TYPE = "ENERGY";

// A rule set to an empty text counts as unset, so both cases give the fallback.
std::string packKey(const char* rule, const char* fallback) {
    const auto key = managers::RuleManager::instance().getRule("game", rule);
    return key && !key->empty() ? *key : std::string(fallback);
}

backend::seams::ITracker& tracker() {
    return backend::seams::SeamRegistry::instance().get<backend::seams::ITracker>();
}
} // namespace

OutOfEnergyPopupView::OutOfEnergyPopupView(ConstructionKey key) : PopupViewBase(key, false) {
    // The listener sits on the view itself, not on each pack tile. `purchased_` holds the
    // subscription, and replacing it in `dispose` ends it.
    purchased_ = addEventListener(events::SubTileEvent::ENERGY_PURCHASE_SUCCESS,
                                  [this](platform::Event& e) { onPurchased(e); });
}

std::string OutOfEnergyPopupView::smallPackKey() {
    return packKey("outoffuel_popup_small", DEFAULT_SMALL_PACK);
}

std::string OutOfEnergyPopupView::largePackKey() {
    return packKey("outoffuel_popup_large", DEFAULT_LARGE_PACK);
}

void OutOfEnergyPopupView::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::genericPopup1());
    PopupViewBase::addAssetsRequired();
}

void OutOfEnergyPopupView::onAssetsArrived() {
    art_ = getSpriteAsset(VessAssetDescriptorEnum::genericPopup1(), nullptr, false);
    background_ = art_ ? art_->getChildByName("background") : nullptr;
    // `background_` is null in both failing cases, which makes `updateLayout` stop after its base
    // step. The host is told, and the base step still runs.
    if (!art_ || !background_) {
        if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    addChild(art_);
    // The alert's own parts that this view does not use.
    for (const char* unused : {"imageHolder_mc", "buttonContainer_mc"}) {
        if (auto part = art_->getChildByName(unused)) {
            part->setVisible(false);
        }
    }
    // This size is the reference for the text widths, the view's own size and the centring. At a
    // scale factor of 0.5 the background becomes 330 by 230.
    background_->setWidth(WIDTH * scaleFactor);
    background_->setHeight(HEIGHT * scaleFactor);
    divider_ = art_->getChildByName("divider");

    const auto& texts = r51core::managers::I18nManager::instance();
    const std::string font = datatypes::FontFamilyEnum::getLocaleCompatibleFont();
    titleTf_ = GameText::createFromChild(
        art_.get(), "title_text", texts.getTextByKeyAndGroup("OUT_OF_ENERGY_POPUP_TITLE", "trading"), font);
    if (titleTf_) {
        titleTf_->setWidth(background_->width());
        (void)GameText::shrinkTextSizeToWidth(*titleTf_, background_->width());
    }
    auto body = GameText::createFromChild(
        art_.get(), "body_text", texts.getTextByKeyAndGroup("OUT_OF_ENERGY_POPUP_DESC", "trading"), font);
    if (body) {
        // With wrapping and multiline off, a long description can only be fitted by making it
        // smaller, which the shrink below does.
        body->setWordWrap(false);
        body->setMultiline(false);
        body->setWidth(background_->width());
        auto format = body->defaultTextFormat();
        format.align = "center";
        // The default format applies to text set later, `setTextFormat` to the text already there,
        // so centring needs both.
        body->setDefaultTextFormat(format);
        body->setTextFormat(format);
        (void)GameText::shrinkTextSizeToWidth(*body, background_->width());
        body_ = body;
    }

    closeArt_ = std::dynamic_pointer_cast<platform::Sprite>(art_->getChildByName("close_btn"));
    if (closeArt_) {
        // The handler holds a weak reference because the button is part of this view's art: a
        // shared one would form a cycle and keep the view alive. The disposed test covers a tap
        // that comes while something else still holds the view.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        (void)VessButton::convertToButton(closeArt_, "", std::nullopt, false, [this, weak](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onCloseClicked();
            }
        });
    }

    row_ = r51core::assets::WaitingForAssetsSprite::create<RowContainer>(nullptr, 0);
    row_->setSpacing(10 * scaleFactor);
    auto ask = r51core::assets::WaitingForAssetsSprite::create<EnergyRequestTile>();
    // An empty origin is passed as a default value, which keeps "no origin" distinct from a text.
    ask->render(triggerOrigin_.empty() ? platform::amf::Value() : platform::amf::Value(triggerOrigin_));
    row_->addChild(ask);
    // The ids belong to the packs, not to places in the row: if the small pack is left out, the
    // large one still has id 1.
    addPack(0, smallPackKey());
    addPack(1, largePackKey());
    art_->addChild(row_);

    setSize(background_->width(), background_->height());
    PopupViewBase::onAssetsArrived();
    invalidate();
}

// A missing recipe list is treated as an empty one, so no list, an unknown key and a null recipe
// all end in the same logged return.
void OutOfEnergyPopupView::addPack(int id, const std::string& key) {
    const auto recipes = managers::TradingPostManager::instance()
                             .getTradeRecipeListByTradeType(ENERGY_TRADE_TYPE)
                             .value_or(managers::TradingPostManager::RecipeMap{});
    const auto it = recipes.find(key);
    if (it == recipes.end() || !it->second) {
        // A tile cannot draw a pack without its trade: the popup offers the others.
        platform::trace("OutOfEnergyPopupView: no energy trade \"" + key + "\"; its pack is left out");
        return;
    }
    using tradingPost::ui::tiles::EnergyListSubTile;
    auto tile = r51core::assets::WaitingForAssetsSprite::create<EnergyListSubTile>();
    // The player taps the pack by its trade.
    tile->setName(key);
    tile->render(EnergyListSubTile::tileData(id, *it->second));
    row_->addChild(tile);
}

void OutOfEnergyPopupView::updateLayout() {
    PopupViewBase::updateLayout();
    if (!background_) {
        return;
    }
    // Offsets start from the background's own position, which need not be 0. With the background
    // at x 0 and 660 wide, a row 500 wide goes to x 80.
    const double left = background_->x();
    const double width = background_->width();
    auto centre = [&](const std::shared_ptr<platform::DisplayObject>& part) {
        if (part) {
            part->setX(left + (width - part->width()) / 2);
        }
    };
    centre(titleTf_);
    centre(body_);
    centre(divider_);
    if (row_) {
        row_->setX(left + (width - row_->width()) / 2);
        row_->setY(background_->y() + background_->height() - row_->height() - 10 * scaleFactor);
    }
    if (closeArt_) {
        // For art drawn from its top-left, this puts the button's centre 10 scaled units inside
        // the top-right corner. At scale 1, a 660-wide background at x 0 and a 40-wide button give
        // x = 660 - 20 - 10 = 630.
        closeArt_->setX(left + width - closeArt_->width() / 2 - 10 * scaleFactor);
        closeArt_->setY(background_->y() - closeArt_->height() / 2 + 10 * scaleFactor);
    }
}

void OutOfEnergyPopupView::onPurchased(platform::Event& event) {
    // Set before any early return, so the purchase counts even when it cannot be tracked.
    purchaseSuccess_ = true;
    const auto* bought = dynamic_cast<events::SubTileEvent*>(&event);
    if (!bought || !tracker().isInitialized()) {
        return;
    }
    // Stays "0" when the event carries no trade or the output parses to nothing; the purchase is
    // tracked all the same. Of several output items, the first one gives the amount.
    std::string amount = "0";
    if (bought->data.isObject() && bought->data.has("VO")) {
        if (auto recipe = backend::VO::TradingRecipeVO::from(bought->data.get("VO"))) {
            const auto items = util::common::ItemNotationParser::parse(
                std::string_view(backend::VO::textOf(recipe->trade_output)));
            if (!items.empty() && items.front()) {
                amount = std::to_string(static_cast<long long>(items.front()->amount));
            }
        }
    }
    tracker().trackGameAction("out_of_energy", "energy_pack", amount);
    tracker().trackGameAction(triggerOrigin_, "energy_page", amount);
}

void OutOfEnergyPopupView::onCloseClicked() {
    // Closing the parent can drop the last outside reference to this view; this one keeps it alive
    // until the method returns.
    auto keep = weak_from_this().lock();
    closeParentPopup();
    const auto* idle = managers::IdlePopupRegistry::instance().find(IDLE_HINT_POPUP);
    // An idle popup without a test of its own counts as allowed.
    if (idle && idle->make &&
        vess::managers::TutorialStatus::get().isTutorialPlayed("ostrel_cart_craft") &&
        (!idle->canShowPopup || idle->canShowPopup())) {
        auto& queue = r51core::popups::PopupManager::instance();
        // The active popups go before the new one is made and shown, so it is not among those
        // killed.
        queue.killActivePopups();
        if (auto popup = idle->make()) {
            queue.displayIndependantPopup(popup);
        }
    }
    // Closed without a purchase: the theatre's scene stops waiting to open its page again.
    vess::managers::T3SceneManager::instance().removeEnergyListener();
}

void OutOfEnergyPopupView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Dropped first, so no purchase event reaches the view while it is being taken down.
    purchased_ = platform::ScopedListener();
    if (!purchaseSuccess_ && tracker().isInitialized()) {
        tracker().trackGameAction(triggerOrigin_, "energy_page", "close");
    }
    // The row is disposed before the base, and the references are released last, so the parts
    // still exist while the base does its work.
    if (row_) {
        row_->dispose();
    }
    PopupViewBase::dispose();
    row_.reset();
    art_.reset();
    background_.reset();
    divider_.reset();
    body_.reset();
    closeArt_.reset();
}

} // namespace vess::ui::popups
