#include "vess/tradingPost/ui/tiles/EnergyListSubTile.h"

#include <cmath>

#include "backend/ServiceEnum.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/ClassRegistry.h"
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
        imageHolder_ = std::dynamic_pointer_cast<platform::Sprite>(layout->getChildByName("ImageHolder"));
    }
    return layout;
}

void EnergyListSubTile::init() {
    TradeBaseListSubTile::init();
    cost_ =
        recipe_
            ? amountOf(datatypes::TradeRecipeItems::first(datatypes::TradeRecipeItems::ingredients(*recipe_)))
            : 0;
}

void EnergyListSubTile::createUI() {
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
            imagePath_ = datatypes::TradeTypeEnum::getEnergyImagePath(energy_);
            if (imageHolder_) {
                picture_ = std::make_shared<platform::Bitmap>();
                std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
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
    const std::string sale = backend::VO::textOf(recipe_->sale_type);
    std::shared_ptr<platform::Sprite> banner = sale == datatypes::BannerTypeEnum::RED_BANNER ? redBanner_
                                               : sale == datatypes::BannerTypeEnum::GREEN_BANNER
                                                   ? greenBanner_
                                               : sale == datatypes::BannerTypeEnum::BLUE_BANNER ? blueBanner_
                                                                                                : nullptr;
    if (!banner) {
        return;
    }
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
    saleTf_->setHeight(14 + 6);
    saleTf_->setText(recipe_->sale_text_title());
    saleTf_->setMouseEnabled(false);
    // Centred, lifted by a tenth of the banner's height.
    saleTf_->setY((h - saleTf_->height()) / 2 - h / 10);
    banner->addChild(saleTf_);
    banner->setVisible(true);
}

void EnergyListSubTile::updateLayout() {
    if (layout_ && imageHolder_) {
        imageHolder_->setX((layout_->width() / layout_->scaleX() - imageHolder_->width()) / 2);
    }
}

void EnergyListSubTile::onMouseClick(platform::Event&) {
    if (!recipe_ || pending_ || isDisposed()) {
        return;
    }
    if (!vess::UserState::instance().checkFunds(static_cast<double>(cost_))) {
        return;
    }
    pending_ = true;
    setMouseEnabled(false);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto answer = [this, weak](bool success) {
        return [this, weak, success](const r51core::backend::VO::TransportVOPtr& reply) {
            auto self = weak.lock();
            if (!self || isDisposed()) {
                return;
            }
            pending_ = false;
            setMouseEnabled(true);
            success ? onMakeTrade(reply) : onMakeTradeWithError(reply);
        };
    };
    backend::VessDataManager::instance().send(backend::ServiceEnum::MAKE_TRADE, answer(true), answer(false),
                                              {platform::amf::Value(backend::VO::textOf(recipe_->key))});
}

void EnergyListSubTile::onMakeTrade(const r51core::backend::VO::TransportVOPtr& reply) {
    events::SubTileEvent bought(events::SubTileEvent::ENERGY_PURCHASE_SUCCESS,
                                backend::VO::textOf(recipe_->key), data());
    dispatchEvent(bought);
    TradeBaseListSubTile::onMakeTrade(reply);
}

void EnergyListSubTile::onMakeTradeWithError(const r51core::backend::VO::TransportVOPtr& reply) {
    TradeBaseListSubTile::onMakeTradeWithError(reply);
}

void EnergyListSubTile::dispose() {
    TradeBaseListSubTile::dispose();
    picture_.reset();
    saleTf_.reset();
}

} // namespace vess::tradingPost::ui::tiles
