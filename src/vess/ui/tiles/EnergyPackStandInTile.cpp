/*
 * Draws one purchasable energy pack and carries its trade from tap to result. tileData wraps a
 * recipe for the tile, and createUI unwraps it and derives the price and the energy that the
 * labels and the picture path use. A tap checks the player's funds, sends the trade by the
 * recipe's key and ignores further taps until an answer arrives. onTraded then lifts that block,
 * announces a success as an event and opens a TradeResultPopup for either outcome.
 */
#include "vess/ui/tiles/EnergyPackStandInTile.h"

#include <cstdio>
#include <optional>

#include "backend/ServiceEnum.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/UserState.h"
#include "vess/events/SubTileEvent.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/OneButtonPopupBase.h"
#include "vess/ui/popups/OutOfEnergyPopup.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::ui {

namespace {

// The trade's small result message; closing it after a purchase closes the trading post's page
// holder and the out-of-energy popup the pack was bought from.
class TradeResultPopup final : public popups::OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.tiles::TradeResultPopup";

    // Only a success gives the base a callback; a failed trade passes null, so nothing here closes
    // the trading page or the out-of-energy popup.
    TradeResultPopup(ConstructionKey key, bool success)
        : OneButtonPopupBase(key, success ? popups::PopupCallback([] { closeBoughtFrom(); }) : nullptr),
          success_(success) {}

protected:
    [[nodiscard]] std::optional<std::string> getBodyText() const override {
        return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
            success_ ? "TRADE_SUCCESSFUL" : "TRADE_FAILED", "trading");
    }
    [[nodiscard]] std::optional<std::string> getTitleText() const override { return std::string(); }
    [[nodiscard]] std::optional<std::string> getButtonText() const override {
        return r51core::managers::I18nManager::instance().getGenericText("OKAY");
    }
    // The page holder is closed before the event goes out, and the base handler runs last. The
    // event is sent after a failed trade too; only the closing depends on success_.
    void onButtonClicked(platform::Event* e) override {
        if (success_) {
            (void)r51core::popups::PopupManager::instance()
                .killActiveOfType<popups::FullScreenPopupPageHolder>();
        }
        // The theatre's scene waits for this to open its page again.
        vess::managers::T3SceneManager::instance().dispatchEvent(
            platform::Event(vess::managers::T3SceneManager::OUT_OF_ENERGY_POPUP));
        OneButtonPopupBase::onButtonClicked(e);
    }

private:
    // Static and without captures, so the callback made in the constructor does not depend on the
    // popup still existing when it runs.
    static void closeBoughtFrom() {
        auto& queue = r51core::popups::PopupManager::instance();
        (void)queue.killActiveOfType<popups::FullScreenPopupPageHolder>();
        (void)queue.killActiveOfType<popups::OutOfEnergyPopup>();
    }

    bool success_;
};

[[maybe_unused]] const bool registered = [] {
    auto& classes = platform::ClassRegistry::instance();
    classes.registerClass<EnergyPackStandInTile>(EnergyPackStandInTile::QUALIFIED_NAME, {});
    classes.registerClass<TradeResultPopup>(TradeResultPopup::QUALIFIED_NAME, {});
    return true;
}();

// Reads the amount of the first item alone. An empty list or a null first entry gives 0, so a
// recipe without usable notation yields a zero price or energy instead of a null access.
std::int32_t firstAmount(const backend::VO::Text& notation) {
    const auto items =
        util::common::ItemNotationParser::parse(std::string_view(backend::VO::textOf(notation)));
    return items.empty() || !items.front() ? 0 : static_cast<std::int32_t>(items.front()->amount);
}

// The field spans the tile so that "center" centres on it, and its height is the font size plus 8:
// a size of 14 gives 22, the height of the sale banner. The format is set before the text because
// a default format applies to text set after it. With the mouse disabled, the label does not take
// the tap away from the tile.
std::shared_ptr<platform::TextField> label(const std::string& text, double y, double size,
                                           std::uint32_t color) {
    auto tf = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = size;
    format.color = color;
    format.bold = true;
    format.align = "center";
    tf->setDefaultTextFormat(format);
    tf->setWidth(EnergyPackStandInTile::WIDTH);
    tf->setHeight(size + 8);
    tf->setY(y);
    tf->setText(text);
    tf->setMouseEnabled(false);
    return tf;
}

} // namespace

EnergyPackStandInTile::EnergyPackStandInTile(ConstructionKey key) : UITile(key) {
    tileWidth_ = WIDTH;
    tileHeight_ = HEIGHT;
}

platform::amf::Value EnergyPackStandInTile::tileData(int id, const backend::VO::TradingRecipeVO& recipe) {
    auto data = platform::amf::Value::object();
    data.set("id", platform::amf::Value(id));
    data.set("VO", recipe.toValue());
    return data;
}

// Pads to two digits without cutting longer amounts: 5 gives "05", 25 gives "25" and 120 gives
// "120". The longest 32-bit value needs 11 characters and a terminator, so 16 bytes are enough.
std::string EnergyPackStandInTile::picturePath(std::int32_t energyAmount) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(energyAmount));
    return std::string("$CATALOG$/img/materials/$UISCALE$/energy_pack_") + digits + ".jxr";
}

void EnergyPackStandInTile::createUI() {
    // Data without a "VO" leaves the recipe null: the face is still drawn, with price and energy
    // at 0, and onMouseClick ignores taps on it.
    recipe_ = data().isObject() && data().has("VO") ? backend::VO::TradingRecipeVO::from(data().get("VO"))
                                                    : nullptr;
    if (recipe_) {
        price_ = firstAmount(recipe_->ingredients_list);
        energy_ = firstAmount(recipe_->trade_output);
    }
    const auto& texts = r51core::managers::I18nManager::instance();
    face_ = std::make_shared<platform::Sprite>();
    face_->graphics()->beginFill(0xF3E6C8);
    face_->graphics()->drawRect(0, 0, WIDTH, HEIGHT);
    face_->graphics()->endFill();
    const std::string sale = recipe_ ? backend::VO::textOf(recipe_->sale_type) : std::string();
    if (!sale.empty()) {
        // A sale type that is neither of the two named ones still gets a banner, in the third
        // colour; only an empty type draws none.
        const std::uint32_t banner = sale == "red_banner"     ? 0xB03020
                                     : sale == "green_banner" ? 0x3F8F3A
                                                              : 0x3060A0;
        // Drawn into the same graphics after the background, so it covers the top 22 units of it.
        face_->graphics()->beginFill(banner);
        face_->graphics()->drawRect(0, 0, WIDTH, 22);
        face_->graphics()->endFill();
        face_->addChild(label(recipe_->sale_text_title(), 1, 14, 0xFFFFFF));
    }
    face_->addChild(label(texts.getGenericText("ENERGY") + " +" + std::to_string(energy_), 24, 18, 0x4A2E10));
    face_->graphics()->beginFill(0x3F8F3A);
    face_->graphics()->drawRect(20, HEIGHT - 36, WIDTH - 40, 30);
    face_->graphics()->endFill();
    face_->addChild(
        label(std::to_string(price_) + " " + texts.getTextByKeyAndGroup("CRAFT_BUY_BTN", "crafting"),
              HEIGHT - 33, 16, 0xFFFFFF));
    // The 60 by 60 picture is centred by hand: 180 / 2 - 30 puts it at x 60 to 120. From y 52 it
    // ends at 112, between the energy label, which ends at 50, and the price button, which starts
    // at 114. A change to WIDTH or HEIGHT must keep these bands apart.
    auto holder = std::make_shared<platform::Sprite>();
    holder->setX(WIDTH / 2 - 30);
    holder->setY(52);
    face_->addChild(holder);
    addChild(face_);
    picture_ = std::make_shared<platform::Bitmap>();
    managers::util::LoadImageUtil::loadImageFromURL(picture_, picturePath(energy_), holder, 60, 60);
    UITile::createUI();
}

void EnergyPackStandInTile::onMouseClick(platform::Event&) {
    if (!recipe_ || pending_) {
        return;
    }
    if (!UserState::instance().checkFunds(price_)) {
        return;
    }
    // Set before sending, so that an answer delivered during the call can clear it and is not
    // overwritten afterwards.
    pending_ = true;
    // The answer may come after the tile is gone. The lambda holds the tile weakly, and uses this
    // only once the lock succeeds and the tile is not disposed, since dispose clears recipe_,
    // which onTraded reads.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Builds both handlers from one body; the generic parameter lets each accept whatever its
    // callback is passed, which is not used.
    auto answer = [this, weak](bool success) {
        return [this, weak, success](const auto&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onTraded(success);
            }
        };
    };
    backend::VessDataManager::instance().send(backend::ServiceEnum::MAKE_TRADE, answer(true), answer(false),
                                              {platform::amf::Value(backend::VO::textOf(recipe_->key))});
}

void EnergyPackStandInTile::onTraded(bool success) {
    // Cleared for either outcome, so a refused trade can be tried again on the same tile.
    pending_ = false;
    if (success) {
        events::SubTileEvent bought(events::SubTileEvent::ENERGY_PURCHASE_SUCCESS,
                                    backend::VO::textOf(recipe_->key), data());
        dispatchEvent(bought);
    }
    r51core::popups::PopupManager::instance().displayIndependantPopup(
        r51core::ui::UIComponent::create<TradeResultPopup>(success));
}

void EnergyPackStandInTile::dispose() {
    UITile::dispose();
    face_.reset();
    picture_.reset();
    recipe_.reset();
}

} // namespace vess::ui
