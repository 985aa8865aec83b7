/*
 * Sells one energy pack: the tile shows the pack's energy, price, picture and sale banner, and a
 * tap sends the trade to the server. createUI settles the amounts from the recipe before the texts
 * are filled, and the same cost is used for display, for the funds check and for judging an
 * unclear reply. At most one trade is in flight per tile, guarded by pending_ and by switching off
 * mouse input. A reply ends in success, refusal or, when no answer is certain, a look at the
 * player's gem balance.
 */
#include "vess/tradingPost/ui/tiles/EnergyListSubTile.h"

#include <cmath>

#include "backend/RepeatableCall.h"
#include "backend/ServiceEnum.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/VO/UserStatsVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/SubTileEvent.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/tradingPost/datatypes/BannerTypeEnum.h"
#include "vess/tradingPost/datatypes/TradeRecipeItems.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/tradingPost/ui/popups/TradeResultPopup.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::tradingPost::ui::tiles {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<EnergyListSubTile>(EnergyListSubTile::QUALIFIED_NAME,
                                                                         {});
    return true;
}();

std::int64_t amountOf(const std::shared_ptr<vess::util::common::ItemAmount>& item) {
    return item ? static_cast<std::int64_t>(std::llround(item->amount)) : 0;
}

std::shared_ptr<platform::TextField> field(platform::Sprite* layout, const char* name,
                                           const std::string& text, bool shrink) {
    auto tf = vess::ui::GameText::createFromChild(layout, name, text);
    if (tf && shrink) {
        // The width is read before wrapping is switched off, so the text is shrunk to the space
        // the art gives it and not to a size changed by the new settings.
        const double width = tf->width();
        tf->setMultiline(false);
        tf->setWordWrap(false);
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*tf, width);
    }
    return tf;
}
} // namespace

EnergyListSubTile::EnergyListSubTile(ConstructionKey key) : TradeBaseListSubTile(key) {
    tileWidth_ = WIDTH;
    tileHeight_ = HEIGHT;
}

platform::amf::Value EnergyListSubTile::tileData(int id, const backend::VO::TradingRecipeVO& recipe) {
    auto data = platform::amf::Value::object();
    data.set("id", platform::amf::Value(id));
    data.set("VO", recipe.toValue());
    return data;
}

void EnergyListSubTile::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::TPOBuySilverTile());
    TradeBaseListSubTile::addAssetsRequired();
}

std::shared_ptr<platform::Sprite> EnergyListSubTile::makeLayout() {
    auto layout =
        getSpriteBitmapCached(vess::datatypes::VessAssetDescriptorEnum::TPOBuySilverTile(), nullptr, false);
    if (layout) {
        // The cached copy keeps the export's name, which the player's taps find it by.
        layout->setName("BuySilverTile");
        // Besides returning the art, this sets imageHolder_, which createUI and updateLayout rely
        // on. It stays null if the art has no such sprite, and both then skip the picture box.
        imageHolder_ = std::dynamic_pointer_cast<platform::Sprite>(layout->getChildByName("ImageHolder"));
    }
    return layout;
}

void EnergyListSubTile::init() {
    TradeBaseListSubTile::init();
    // The price is the amount of the first ingredient alone; without a recipe or an ingredient it
    // is 0.
    cost_ =
        recipe_
            ? amountOf(datatypes::TradeRecipeItems::first(datatypes::TradeRecipeItems::ingredients(*recipe_)))
            : 0;
}

void EnergyListSubTile::createUI() {
    // Runs only for the first creation. The energy and the cost must be settled before the base
    // call below, since setupTextFields prints them.
    if (!uiCreated()) {
        init();
        const auto output =
            recipe_ ? datatypes::TradeRecipeItems::first(datatypes::TradeRecipeItems::outputs(*recipe_))
                    : nullptr;
        energy_ = amountOf(output);
        if (output) {
            loadTradeItemInfo(output->itemKey);
        }
        if (recipe_) {
            // The picture follows from the amount: 25 energy gives a path ending in
            // "energy_pack_25.jxr", and a recipe without an output counts as 0 and gives
            // "energy_pack_00.jxr".
            imagePath_ = datatypes::TradeTypeEnum::getEnergyImagePath(energy_);
            if (imageHolder_) {
                picture_ = std::make_shared<platform::Bitmap>();
                std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
                // Dividing by the scale gives the box size in its own coordinates: a box 60 wide
                // on screen at scale 0.5 is 120 wide inside, which is the space a child picture
                // has.
                vess::managers::util::LoadImageUtil::loadImageFromURL(
                    picture_, imagePath_, imageHolder_, imageHolder_->width() / imageHolder_->scaleX(),
                    imageHolder_->height() / imageHolder_->scaleY());
            }
        }
        // Nothing to trade: no price, no tap.
        setLocked(recipe_ == nullptr);
    }
    TradeBaseListSubTile::createUI();
}

void EnergyListSubTile::setupTextFields() {
    if (!layout_) {
        return;
    }
    const auto& texts = r51core::managers::I18nManager::instance();
    (void)field(layout_.get(), "type_Tf", texts.getTextByKeyAndGroup("ENERGY", "generic"), true);
    (void)field(layout_.get(), "typeValue_Tf", recipe_ ? "+" + std::to_string(energy_) : std::string(),
                false);
    (void)field(layout_.get(), "costValue_Tf", recipe_ ? std::to_string(cost_) : std::string(), false);
    // Without a recipe the value fields above are blank and the buy label is hidden, leaving only
    // the energy caption.
    auto buy = field(layout_.get(), "Cost_Tf", texts.getTextByKeyAndGroup("CRAFT_BUY_BTN", "crafting"), true);
    if (buy) {
        buy->setVisible(recipe_ != nullptr);
    }
}

void EnergyListSubTile::setupBanners() {
    TradeBaseListSubTile::setupBanners();
    if (!recipe_) {
        return;
    }
    // The sale type selects one of the banners held by the base. If it matches none of the three
    // names, or that banner is null, no caption is made and no banner is shown here.
    const std::string sale = backend::VO::textOf(recipe_->sale_type);
    std::shared_ptr<platform::Sprite> banner = sale == datatypes::BannerTypeEnum::RED_BANNER ? redBanner_
                                               : sale == datatypes::BannerTypeEnum::GREEN_BANNER
                                                   ? greenBanner_
                                               : sale == datatypes::BannerTypeEnum::BLUE_BANNER ? blueBanner_
                                                                                                : nullptr;
    if (!banner) {
        return;
    }
    // The caption becomes a child of the banner, so it is sized in the banner's unscaled
    // coordinates.
    const double w = banner->width() / banner->scaleX();
    const double h = banner->height() / banner->scaleY();
    saleTf_ = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = 14;
    format.color = 0xFFFFFF;
    format.bold = false;
    format.align = "center";
    saleTf_->setDefaultTextFormat(format);
    saleTf_->setWidth(w);
    // The font size plus 6 gives a height of 20. On a banner 40 high the caption then sits at (40
    // - 20) / 2 - 40 / 10 = 6.
    saleTf_->setHeight(14 + 6);
    saleTf_->setText(recipe_->sale_text_title());
    // Keeps the caption from becoming the target of a tap meant for the tile.
    saleTf_->setMouseEnabled(false);
    // Centred, lifted by a tenth of the banner's height.
    saleTf_->setY((h - saleTf_->height()) / 2 - h / 10);
    banner->addChild(saleTf_);
    banner->setVisible(true);
}

void EnergyListSubTile::updateLayout() {
    if (layout_ && imageHolder_) {
        // The position is in the art's own coordinates, so the art's width is unscaled while the
        // box keeps its scaled width. Art 200 wide with a box 120 wide puts the box at 40.
        imageHolder_->setX((layout_->width() / layout_->scaleX() - imageHolder_->width()) / 2);
    }
}

void EnergyListSubTile::onMouseClick(platform::Event&) {
    // A tap during a running trade is dropped, so impatient tapping cannot send a second purchase.
    if (!recipe_ || pending_ || isDisposed()) {
        return;
    }
    // Checked before any state changes, so a player short of funds leaves the tile ready for
    // another tap.
    if (!vess::UserState::instance().checkFunds(static_cast<double>(cost_))) {
        return;
    }
    pending_ = true;
    setMouseEnabled(false);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Taken before the request goes out: learnTradeOutcome compares the server's later balance
    // with this figure if the reply is lost.
    const std::int64_t gemsBefore = vess::UserState::instance().gold();
    // Sent once: a lost reply is never taken for a refusal, nor asked again, since the server may
    // have taken the gems already. The request id lets the server know a repeat for what it is.
    backend::RepeatableCall::send(
        backend::ServiceEnum::MAKE_TRADE, {platform::amf::Value(backend::VO::textOf(recipe_->key))}, 1,
        [this, weak, gemsBefore](backend::RepeatableCall::Outcome outcome,
                                 const r51core::backend::VO::TransportVOPtr& reply) {
            auto self = weak.lock();
            if (!self || isDisposed()) {
                return;
            }
            switch (outcome) {
            case backend::RepeatableCall::Outcome::Done:
                pending_ = false;
                setMouseEnabled(true);
                onMakeTrade(reply);
                break;
            case backend::RepeatableCall::Outcome::Refused:
                pending_ = false;
                setMouseEnabled(true);
                onMakeTradeWithError(reply);
                break;
            // pending_ stays set and the mouse stays off here, so the tile cannot be tapped again
            // until the balance query has been answered.
            case backend::RepeatableCall::Outcome::Unknown:
                learnTradeOutcome(gemsBefore);
                break;
            }
        });
}

// Settles a trade whose reply was lost. With 100 gems before and a cost of 30, a balance of 70
// counts as traded and 100 as refused; another balance, such as 85, or a reply without stats shows
// the unknown-result message.
void EnergyListSubTile::learnTradeOutcome(std::int64_t gemsBefore) {
    // The server's own figures decide: the gems went by the price (it traded) or not at all (it did
    // not); the HUD shows them either way.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto settle = [this, weak, gemsBefore](const r51core::backend::VO::TransportVOPtr& reply) {
        auto stats = reply && !reply->isFailure()
                         ? backend::VO::UserStatsVO::from(reply->payload.get("UserStatsVO"))
                         : nullptr;
        // The fresh stats are applied before the check whether the tile still exists, so the
        // player's balance is updated even if the list was closed meanwhile. An error in applying
        // them is traced and does not stop the comparison below.
        if (stats) {
            try {
                vess::UserState::instance().updateUserStats(*stats);
            } catch (const platform::Error& e) {
                platform::trace(e.what());
            }
        }
        auto self = weak.lock();
        if (!self || isDisposed()) {
            return;
        }
        pending_ = false;
        setMouseEnabled(true);
        // The -1 only fills the variable when there are no stats; both comparisons test stats
        // first, so it is never taken for a balance.
        const auto gemsNow = stats ? static_cast<std::int64_t>(stats->real_cash) : -1;
        if (stats && gemsNow == gemsBefore - cost_) {
            onMakeTrade(reply);
        } else if (stats && gemsNow == gemsBefore) {
            onMakeTradeWithError(reply);
        } else {
            // Passed as a failed trade, so OKAY leaves the trading post open while still notifying
            // the scene manager.
            popups::TradeResultPopup::show(TRADE_RESULT_UNKNOWN, true, true);
        }
    };
    // The same handler serves success and failure, so the tile is released from its pending state
    // whichever way the query ends.
    backend::VessDataManager::instance().send(backend::ServiceEnum::USER_GET_STATS, settle, settle);
}

void EnergyListSubTile::onMakeTrade(const r51core::backend::VO::TransportVOPtr& reply) {
    // Needs a recipe: within this class it is reached only from a tap, and onMouseClick turns taps
    // away without one. Listeners get the recipe's key and the tile data before the base handles
    // the success.
    events::SubTileEvent bought(events::SubTileEvent::ENERGY_PURCHASE_SUCCESS,
                                backend::VO::textOf(recipe_->key), data());
    dispatchEvent(bought);
    TradeBaseListSubTile::onMakeTrade(reply);
}

void EnergyListSubTile::onMakeTradeWithError(const r51core::backend::VO::TransportVOPtr& reply) {
    TradeBaseListSubTile::onMakeTradeWithError(reply);
}

void EnergyListSubTile::dispose() {
    // Replies that arrive after this see isDisposed() and leave the tile alone, so a running trade
    // need not be cancelled here.
    TradeBaseListSubTile::dispose();
    picture_.reset();
    saleTf_.reset();
}

} // namespace vess::tradingPost::ui::tiles
