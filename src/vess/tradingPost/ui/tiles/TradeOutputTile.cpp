/*
 * Shows the item a trade yields and sends the trade, either for its ingredients or for a price.
 * The constructor starts rendering, createUI builds the parts, and update puts one of two labels
 * on the button according to purchaseFlag. A tap passes the checks for a pending trade, the stock
 * limit and the funds before send issues the request. pending_ spans request and reply, and both
 * replies release the button and show a result popup.
 */
#include "vess/tradingPost/ui/tiles/TradeOutputTile.h"

#include <exception>
#include <utility>

#include "backend/ServiceEnum.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/tradingPost/ui/popups/TradeResultPopup.h"

namespace vess::tradingPost::ui::tiles {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TradeOutputTile>(TradeOutputTile::QUALIFIED_NAME, {});
    return true;
}();

using vess::datatypes::VessAssetDescriptorEnum;

// The field is 8 units higher than the font size, so size 18 gives a height of 26. It ignores the
// mouse, so a label on the button does not take the button's tap.
std::shared_ptr<platform::TextField> label(double width, double size) {
    auto tf = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = size;
    format.bold = true;
    format.color = 0xFFFFFF;
    format.align = "center";
    tf->setDefaultTextFormat(format);
    tf->setWidth(width);
    tf->setHeight(size + 8);
    tf->setMouseEnabled(false);
    return tf;
}
} // namespace

// Flag and amount are set before the body renders, because createUI ends in update(), which reads
// both.
TradeOutputTile::TradeOutputTile(ConstructionKey key, std::string materialKey, bool purchaseFlag_,
                                 std::int32_t purchaseAmount_)
    : UITile(key), purchaseFlag(purchaseFlag_), purchaseAmount(purchaseAmount_),
      _materialKey(std::move(materialKey)) {
    // The tile is built from its key alone.
    render(platform::amf::Value(_materialKey));
}

double TradeOutputTile::tileWidth() const {
    return tile_ ? tile_->width() : UITile::tileWidth();
}

double TradeOutputTile::tileHeight() const {
    return tile_ ? tile_->height() : UITile::tileHeight();
}

// Both lookups must succeed: the item type gives title and picture, the material gives the stock
// limit used on a tap.
bool TradeOutputTile::tradable() const {
    return vess::managers::ItemTransactionManager::instance().getTransactionItemTypeVOByKey(_materialKey) &&
           vess::managers::MaterialManager::instance().getMaterialTypeVOByKey(_materialKey);
}

// A purchase amount of 12 gives "BUY FOR 12 GOLD"; the amount is not checked here.
std::string TradeOutputTile::modeText() const {
    if (!tradable()) {
        return {};
    }
    return purchaseFlag ? "BUY FOR " + std::to_string(purchaseAmount) + " GOLD" : std::string(TRADE_TEXT);
}

void TradeOutputTile::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::TPOTile());
    addAssetToDownload(VessAssetDescriptorEnum::TPOImageHolder());
    addAssetToDownload(VessAssetDescriptorEnum::TPTradeBtn());
    UITile::addAssetsRequired();
}

// Each clip may be missing. The button, its labels and its listener are set up only when all three
// are there; otherwise the label fields stay null and update() and buttonText() return early.
void TradeOutputTile::createUI() {
    tile_ = getSpriteAsset(VessAssetDescriptorEnum::TPOTile(), nullptr, false);
    auto holderClip = getSpriteAsset(VessAssetDescriptorEnum::TPOImageHolder(), nullptr, false);
    tradeBtn_ = getSpriteAsset(VessAssetDescriptorEnum::TPTradeBtn(), nullptr, false);
    if (tile_) {
        addChild(tile_);
    }
    if (holderClip) {
        // The picture goes into this named child, while the clip around it is what gets positioned
        // and carries the title.
        imageHolder_ = std::dynamic_pointer_cast<platform::Sprite>(holderClip->getChildByName("ImageHolder"));
    }
    if (tile_ && holderClip && tradeBtn_) {
        // The width is taken before any child is added, so clip and button are centred on the same
        // measure.
        const double w = tile_->width();
        holderClip->setX((w - holderClip->width()) / 2);
        tile_->addChild(holderClip);
        tradeBtn_->setX((w - tradeBtn_->width()) / 2);
        tradeBtn_->setY(tile_->height() - tradeBtn_->height());
        tile_->addChild(tradeBtn_);
        tradeTf_ = label(tradeBtn_->width(), 18 * scaleFactor);
        buyTf_ = label(tradeBtn_->width(), 14 * scaleFactor);
        // Both labels are placed now, though neither is on the button yet; update() adds the one
        // that fits the mode.
        for (const auto& tf : {tradeTf_, buyTf_}) {
            tf->setY((tradeBtn_->height() - tf->height()) / 2);
        }
        titleTf_ = label(holderClip->width(), 16 * scaleFactor);
        // The title needs a dark colour instead of the label's white. The format is changed before
        // any text is set, because a default format applies to text set afterwards.
        auto format = titleTf_->defaultTextFormat();
        format.color = 0x4A2E10;
        titleTf_->setDefaultTextFormat(format);
        holderClip->addChild(titleTf_);
        tradeBtn_->setButtonMode(true);
        // The listener holds the tile weakly: a strong reference would form a cycle, as the tile
        // owns the button and the button the listener.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        tradeClick_ =
            tradeBtn_->addEventListener(platform::MouseEvent::CLICK, [this, weak](platform::Event&) {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    onTradeClicked();
                }
            });
        placed_ = true;
    }
    // The tile takes no tap itself: the button does.
    setMouseChildren(true);
    auto& items = vess::managers::ItemTransactionManager::instance();
    _transactionItemTypeVO = items.getTransactionItemTypeVOByKey(_materialKey);
    if (_transactionItemTypeVO) {
        // A failed title is traced and stays empty, so picture and button are still built.
        try {
            title_ = items.getTitleFromTransactionItemTypeVO(*_transactionItemTypeVO).value_or("");
        } catch (const std::exception& e) {
            platform::trace("TradeOutputTile: no title for " + _materialKey + ": " + e.what());
        }
        if (const auto url = items.getTransactionItemImageURL(_materialKey); url && imageHolder_) {
            picture_ = std::make_shared<platform::Bitmap>();
            vess::managers::util::LoadImageUtil::loadImageFromURL(
                picture_, *url, imageHolder_, imageHolder_->width() / imageHolder_->scaleX(),
                imageHolder_->height() / imageHolder_->scaleY());
        }
    }
    if (titleTf_) {
        titleTf_->setText(title_);
    }
    // The item type alone is enough for a title and picture, so a key without a material can still
    // show those, with the button hidden.
    if (tradeBtn_ && !tradable()) {
        tradeBtn_->setVisible(false);
        tradeBtn_->setMouseEnabled(false);
    }
    UITile::createUI();
    update();
}

void TradeOutputTile::refresh() {
    update();
}

// Looks at which label is on the button and not at purchaseFlag, so after a mode change it gives
// the old text until update() runs.
std::string TradeOutputTile::buttonText() const {
    if (!tradeTf_ || !tradeBtn_ || !tradable()) {
        return {};
    }
    if (tradeTf_->parent() == tradeBtn_.get()) {
        return tradeTf_->text();
    }
    if (buyTf_->parent() == tradeBtn_.get()) {
        return buyTf_->text();
    }
    return {};
}

// The setters change only the fields, so a caller must call this afterwards for the button to
// follow. The other mode's label is taken off first, so the two are not shown over each other;
// repeating the call only sets the text again.
void TradeOutputTile::update() {
    if (!tradeTf_ || !buyTf_ || !tradeBtn_ || !tradable()) {
        return;
    }
    auto& on = purchaseFlag ? buyTf_ : tradeTf_;
    auto& off = purchaseFlag ? tradeTf_ : buyTf_;
    if (off->parent() == tradeBtn_.get()) {
        (void)tradeBtn_->removeChild(off);
    }
    on->setText(modeText());
    if (on->parent() != tradeBtn_.get()) {
        tradeBtn_->addChild(on);
    }
}

void TradeOutputTile::onTradeClicked() {
    if (pending_ || !tradable()) {
        return;
    }
    const auto material = vess::managers::MaterialManager::instance().getMaterialTypeVOByKey(_materialKey);
    const auto stock =
        vess::managers::UserInventoryManager::instance().getMaterialCountInInventory(_materialKey);
    const std::int64_t limit = material ? material->max_limit_int() : 0;
    // Reaching the limit already refuses the trade: with a limit of 5, a stock of 4 goes on and a
    // stock of 5 shows the popup. This comes before the funds check, so a full stock is reported
    // whatever the player can pay.
    if (stock >= limit) {
        popups::TradeResultPopup::show("ALREADY_FULL");
        return;
    }
    if (purchaseFlag) {
        if (!vess::UserState::instance().checkFunds(static_cast<double>(purchaseAmount))) {
            return;
        }
        // The price goes along with the key, as the amount held at the time of the tap.
        send(backend::ServiceEnum::MAKE_TRADE_WITH_GOLD,
             {platform::amf::Value(_materialKey), platform::amf::Value(purchaseAmount)});
        return;
    }
    send(backend::ServiceEnum::MAKE_TRADE, {platform::amf::Value(_materialKey)});
}

void TradeOutputTile::send(const char* service, std::vector<platform::amf::Value> args) {
    // Set before the request goes out, so that a reply arriving during the call still clears it.
    pending_ = true;
    if (tradeBtn_) {
        tradeBtn_->setMouseEnabled(false);
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Makes the success and the failure callback from one body, so both release the button in the
    // same way. A reply for a destroyed or disposed tile is dropped and shows no popup.
    auto answer = [this, weak](bool success) {
        return [this, weak, success](const r51core::backend::VO::TransportVOPtr&) {
            auto self = weak.lock();
            if (!self || isDisposed()) {
                return;
            }
            // The tile is made ready for the next trade before the popup opens.
            pending_ = false;
            if (tradeBtn_) {
                tradeBtn_->setMouseEnabled(true);
            }
            popups::TradeResultPopup::show(success ? "TRADE_SUCCESSFUL" : "TRADE_FAILED");
        };
    };
    backend::VessDataManager::instance().send(service, answer(true), answer(false), std::move(args));
}

void TradeOutputTile::dispose() {
    // The listener goes first, so no tap can reach a tile that is being taken apart.
    tradeClick_ = platform::ScopedListener();
    UITile::dispose();
    tile_.reset();
    imageHolder_.reset();
    tradeBtn_.reset();
    tradeTf_.reset();
    buyTf_.reset();
    titleTf_.reset();
    picture_.reset();
}

} // namespace vess::tradingPost::ui::tiles
