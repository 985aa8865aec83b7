/*
 * Draws a tile in one of two states, an unlock button or a plain title, chosen by whether the
 * requirements are met. Setters may come before the art: they store their value, and refresh draws
 * nothing until the tile is ready, so onAssetsArrived calls it again. Each refresh throws the old
 * button or label away and builds a new one, while the enabled flag lives in the tile and outlasts
 * them.
 */
#include "vess/ui/popups/components/CraftUnlockTile.h"

#include <stdexcept>
#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui::popups {

namespace {
std::shared_ptr<platform::TextField> makeLabel(const std::string& text, double width, double size) {
    auto tf = std::make_shared<platform::TextField>();
    tf->setName(CraftUnlockTile::LABEL_NAME);
    tf->setWordWrap(false);
    platform::TextFormat format;
    format.size = size;
    format.color = 0xFFFFFF;
    format.align = "center";
    tf->setDefaultTextFormat(format);
    tf->setWidth(width);
    tf->setHeight(size + 8);
    tf->setText(text);
    tf->setMouseEnabled(false);
    return tf;
}
} // namespace

CraftUnlockTile::CraftUnlockTile(ConstructionKey key, Recipe recipe, std::string materialKey)
    : UIComponentSprite(key), recipe_(std::move(recipe)), materialKey_(std::move(materialKey)) {}

void CraftUnlockTile::setUnlockRequirementsMet(bool value) {
    unlockRequirementsMet_ = value;
    refresh();
}

// An empty function is refused before the stored one is touched, so a failed call leaves the
// earlier callback in place.
void CraftUnlockTile::setClosePopupCallback(std::function<void()> callback) {
    if (!callback) {
        throw std::invalid_argument(MISSING_CALLBACK);
    }
    closePopupCallback_ = std::move(callback);
}

void CraftUnlockTile::setGlow(const UIFilters::FilterList& glow) {
    glow_ = glow;
    setFilters(glow_);
}

void CraftUnlockTile::onAssetsArrived() {
    UIComponentSprite::onAssetsArrived();
    refresh();
}

void CraftUnlockTile::refresh() {
    if (isDisposed() || !isAllReady()) {
        return;
    }
    // Both parts are removed whatever the new state, so a switch never leaves the button and the
    // title on screen together.
    if (unlockBtn_) {
        (void)removeChild(unlockBtn_);
        unlockBtn_.reset();
    }
    if (label_) {
        (void)removeChild(label_);
        label_.reset();
    }
    const auto& texts = r51core::managers::I18nManager::instance();
    if (unlockRequirementsMet_) {
        unlockBtn_ = std::make_shared<platform::Sprite>();
        unlockBtn_->setName(UNLOCK_BUTTON_NAME);
        unlockBtn_->graphics()->beginFill(0x3F8F3A);
        unlockBtn_->graphics()->drawRect(0, 0, WIDTH, HEIGHT);
        unlockBtn_->graphics()->endFill();
        auto text = makeLabel("", WIDTH, 22);
        text->setName("btn_text");
        // Centres the text box: it is 22 + 8 = 30 high in a tile of 56, so y is 13.
        text->setY((HEIGHT - text->height()) / 2);
        unlockBtn_->addChild(text);
        // The click handler tests this weak reference before it touches the bare `this`, which may
        // be gone by then.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        (void)VessButton::convertToButton(unlockBtn_, "btn_text",
                                          texts.getTextByKeyAndGroup("UNLOCK", "crafting"), true,
                                          [this, weak](platform::Event&) {
                                              if (weak.lock() && !isDisposed()) {
                                                  onUnlockClicked();
                                              }
                                          });
        addChild(unlockBtn_);
        // A new button starts with its own defaults, so the stored state is put back on it;
        // otherwise a refresh during an unlock would turn it on again.
        setButtonEnabled(enabled_);
    } else {
        // The recipe's title wins over the material's: a material key "wood" is looked up as
        // "wood_title" in the "material" group only when there is no recipe. With neither, the
        // label is empty.
        const std::string title =
            recipe_ ? texts.getTextByKeyAndGroup(backend::VO::textOf(recipe_->key) + "_title", "crafting")
            : materialKey_.empty() ? std::string()
                                   : texts.getTextByKeyAndGroup(materialKey_ + "_title", "material");
        label_ = makeLabel(title, WIDTH, 18);
        label_->setTextColor(0x4A2E10);
        label_->setY((HEIGHT - label_->height()) / 2);
        addChild(label_);
    }
    setSize(WIDTH, HEIGHT);
}

void CraftUnlockTile::onUnlockClicked() {
    if (!unlockRequirementsMet_ || !enabled_ || !unlockCallback_) {
        return;
    }
    // Called through a copy, since the callback may dispose this tile, and dispose clears the
    // member while it would still be running.
    auto call = unlockCallback_;
    call();
}

void CraftUnlockTile::setButtonEnabled(bool enabled) {
    enabled_ = enabled;
    if (unlockBtn_) {
        unlockBtn_->setMouseEnabled(enabled);
        unlockBtn_->setAlpha(enabled ? 1 : 0.5);
    }
}

void CraftUnlockTile::dispose() {
    unlockCallback_ = nullptr;
    closePopupCallback_ = nullptr;
    UIComponentSprite::dispose();
    unlockBtn_.reset();
    label_.reset();
}

} // namespace vess::ui::popups
