/*
 * Shows a help text about one material above a stage-sized catcher that closes it on a click. The
 * constructor finds the icons and text fields in the container it is given and notes the fields'
 * heights. `createDialog` wraps catcher and container in components, adds both to the popup
 * tooltip layer, places the container by the info button and fills it from the matching row of
 * `CONTENTS`. `removeDialog` takes both off but keeps the container, so the dialog can be shown
 * again until `dispose` lets it go.
 */
#include "vess/crafts/ui/popups/CraftInfoDialog.h"

#include <utility>

#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::crafts::ui::popups {

namespace {
// Compares the text of the keys, row by row. For an unknown key it returns null, and
// `createDialog` then shows no icon and leaves the texts' wording as it was.
const CraftInfoDialog::Content* contentOf(const std::string& materialKey) {
    for (const auto& row : CraftInfoDialog::CONTENTS) {
        if (materialKey == row.materialKey) {
            return &row;
        }
    }
    return nullptr;
}

// Takes the pointer by reference so that the member itself ends up null, which `isShown` relies
// on. A component without a parent is simply let go.
void takeOff(std::shared_ptr<r51core::ui::UIComponent>& component) {
    if (component && component->parent()) {
        component->parent()->removeComponent(*component);
    }
    component.reset();
}

// `createDialog` divides by this value, so zero or less is replaced by 1.
double uiScale() {
    const double scale = r51core::device::StageReference::stageUIscaleX();
    return scale > 0 ? scale : 1;
}
} // namespace

CraftInfoDialog::CraftInfoDialog(std::shared_ptr<platform::Sprite> container,
                                 std::shared_ptr<platform::DisplayObject> infoButton)
    : container_(std::move(container)), infoButton_(std::move(infoButton)) {
    // Without a container the other members stay null, and `createDialog` returns before it uses
    // them.
    if (!container_) {
        return;
    }
    charactersIcon_ = container_->getChildByName("characters_icon");
    masteryIcon_ = container_->getChildByName("mastery_icon");
    questIcon_ = container_->getChildByName("quest_icon");
    upgradeIcon_ = container_->getChildByName("upgrade_icon");
    title_ = vess::ui::GameText::createFromChild(container_.get(), "title_Tf", std::string());
    description_ = vess::ui::GameText::createFromChild(container_.get(), "desc_Tf", std::string());
    if (title_) {
        // Measured once, while the field still has the size the art gave it. Each showing shrinks
        // its text to this height, not to what an earlier showing left.
        titleHeight_ = title_->height();
    }
    if (description_) {
        descriptionHeightMax_ = description_->height();
    }
}

CraftInfoDialog::~CraftInfoDialog() {
    dispose();
}

void CraftInfoDialog::createDialog(const std::string& materialKey) {
    const auto& layer = vess::ui::LayerEnum::popupTooltipLayer();
    if (!container_ || !layer) {
        return;
    }
    // A second showing replaces the first rather than stacking catchers.
    removeDialog();
    const double scale = uiScale();

    blankSprite_ = std::make_shared<platform::Sprite>();
    blankSprite_->setName("infoDialogCatcher");
    // Used when there is no stage to measure.
    double w = 960;
    double h = 640;
    if (auto* stage = r51core::device::StageReference::stage()) {
        // Stage pixels are turned into layer units: a stage 1920 wide at scale 2 gives 960.
        w = stage->stageWidth() / scale;
        h = stage->stageHeight() / scale;
    }
    // The filled rectangle is what gives the sprite an area for clicks to hit.
    blankSprite_->graphics()->beginFill(0x000000, CATCHER_ALPHA);
    blankSprite_->graphics()->drawRect(0, 0, w, h);
    blankSprite_->graphics()->endFill();
    // The handler uses `this`, so the listener is held in a member that `dispose` clears.
    catcherClick_ = blankSprite_->addEventListener(platform::MouseEvent::CLICK,
                                                   [this](platform::Event& event) { removeDialog(&event); });
    blankSpriteComponent_ = r51core::ui::UIComponent::create<r51core::ui::UIComponent>(
        std::static_pointer_cast<platform::DisplayObject>(blankSprite_));
    // Added before the dialog, so that the dialog stacks above it.
    layer->addComponent(blankSpriteComponent_);

    // With no button, or one that is off the stage, the container stays where it was.
    if (infoButton_ && infoButton_->stage()) {
        const auto bounds = infoButton_->getBounds(infoButton_->stage());
        const double bx = bounds.x / scale;
        const double by = bounds.y / scale;
        const double bw = bounds.width / scale;
        const double bh = bounds.height / scale;
        // Centres the dialog on the button: a button at 200 and 40 wide on the stage, at scale 2,
        // becomes 100 and 20, so a dialog 60 wide goes to 100 + 10 - 30 = 80.
        container_->setX(bx + bw / 2 - container_->width() / 2);
        // The overlap is a share of the button's height, where 0 means its top edge and 1 its
        // bottom edge.
        container_->setY(by + bh * BUTTON_OVERLAP);
    }
    uiComponent_ = r51core::ui::UIComponent::create<r51core::ui::UIComponent>(
        std::static_pointer_cast<platform::DisplayObject>(container_));
    layer->addComponent(uiComponent_);
    container_->setVisible(true);

    // The container is reused, so the icon of the last showing may still be visible.
    for (const auto& icon : {charactersIcon_, masteryIcon_, questIcon_, upgradeIcon_}) {
        if (icon) {
            icon->setVisible(false);
        }
    }
    materialKey_ = materialKey;
    if (const auto* row = contentOf(materialKey)) {
        auto& texts = r51core::managers::I18nManager::instance();
        if (title_) {
            title_->setText(texts.getTextByKeyAndGroup(row->titleKey, "crafting"));
        }
        if (description_) {
            description_->setText(texts.getTextByKeyAndGroup(row->descriptionKey, "crafting"));
        }
        if (auto icon = container_->getChildByName(row->icon)) {
            icon->setVisible(true);
        }
    }
    if (title_) {
        // Wrapping is on before the shrink, so that the height is judged on the wrapped lines;
        // auto-size comes after, since it lets the field change its own size.
        title_->setMultiline(true);
        title_->setWordWrap(true);
        (void)vess::ui::GameText::shrinkTextSizeToTextHeight(*title_, titleHeight_);
        title_->setAutoSize("center");
    }
    if (description_) {
        (void)vess::ui::GameText::shrinkTextSizeToTextHeight(*description_, descriptionHeightMax_);
        description_->setMultiline(true);
    }
}

// The event is not used; the parameter lets one method serve both as click handler and as a direct
// call. With nothing shown it does nothing.
void CraftInfoDialog::removeDialog(platform::Event*) {
    // The catcher itself is kept until the next showing: this may run inside its own click.
    takeOff(uiComponent_);
    takeOff(blankSpriteComponent_);
}

bool CraftInfoDialog::isShown() const {
    return uiComponent_ && uiComponent_->parent() != nullptr;
}

std::string CraftInfoDialog::shownIcon() const {
    for (const auto& icon : {charactersIcon_, masteryIcon_, questIcon_, upgradeIcon_}) {
        // An icon's own flag is not enough, because it stays visible inside the container after
        // the dialog was taken off.
        if (icon && icon->visible() && isShown()) {
            return icon->name();
        }
    }
    return {};
}

// The components come off the layer before the container is let go. Later calls of `createDialog`
// return early, and the destructor's second run finds nothing left.
void CraftInfoDialog::dispose() {
    removeDialog();
    catcherClick_ = platform::ScopedListener();
    blankSprite_.reset();
    container_.reset();
    infoButton_.reset();
    charactersIcon_.reset();
    masteryIcon_.reset();
    questIcon_.reset();
    upgradeIcon_.reset();
    title_.reset();
    description_.reset();
}

} // namespace vess::crafts::ui::popups
