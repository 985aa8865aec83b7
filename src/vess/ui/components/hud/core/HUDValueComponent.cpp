/*
 * Fetches a counter's art and gives subclasses the helpers to pick it apart. addAssetsRequired
 * queues the clip, and onAssetsArrived attaches it and hands over to the subclass's buildFromClip.
 * Parts that cannot be found are reported through missingPart and left null, so subclasses check
 * each part before use.
 */
#include "vess/ui/components/hud/core/HUDValueComponent.h"

#include "platform/core/IntConversion.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"

namespace vess::ui::components::hud {

HUDValueComponent::HUDValueComponent(ConstructionKey key, r51core::assets::AssetDescriptorPtr clipDescriptor)
    : UIComponentSprite(key), clipDescriptor_(std::move(clipDescriptor)) {}

void HUDValueComponent::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    if (clipDescriptor_) {
        addAssetToDownload(clipDescriptor_);
    }
}

void HUDValueComponent::onAssetsArrived() {
    assetClip_ = getSpriteAsset(clipDescriptor_, nullptr, false);
    if (assetClip_) {
        addChild(assetClip_);
        // Called only with assetClip_ set, so subclasses may use it there without a check.
        buildFromClip();
    } else {
        missingPart(clipDescriptor_ ? clipDescriptor_->exportName() : std::string("(no descriptor)"));
    }
    UIComponentSprite::onAssetsArrived();
}

// The default shows the value as a whole number, 12.9 as "12"; subclasses with more parts override
// it.
void HUDValueComponent::update() {
    if (valueText_) {
        valueText_->setText(std::to_string(platform::toInt32(getValue())));
    }
}

platform::Point HUDValueComponent::getGlobalCoords() const {
    return localToGlobal(platform::Point{0, 0});
}

// A null parent means the asset clip itself.
std::shared_ptr<platform::DisplayObject>
HUDValueComponent::namedChild(const std::string& name, platform::DisplayObjectContainer* parent) {
    if (!parent) {
        parent = assetClip_.get();
    }
    auto child = parent ? parent->getChildByName(name) : nullptr;
    if (!child) {
        missingPart(name);
    }
    return child;
}

// A missing name is reported by namedChild; a child that is no TextField gives null without a
// report.
std::shared_ptr<platform::TextField> HUDValueComponent::textChild(const std::string& name,
                                                                  platform::DisplayObjectContainer* parent) {
    auto text = std::dynamic_pointer_cast<platform::TextField>(namedChild(name, parent));
    return text;
}

void HUDValueComponent::setTooltipText(const std::shared_ptr<platform::DisplayObject>& target,
                                       const std::string& text) {
    tooltipText_ = text;
    setToolTip(target, text);
}

void HUDValueComponent::missingPart(const std::string& name) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "HUDValueComponent",
                               "no \"" + name + "\" in the HUD art");
    // One popup per counter, however many parts its art lacks.
    if (!artErrorShown_) {
        artErrorShown_ = true;
        showAssetFailurePopup();
    }
}

// Subclasses drop their listeners before calling this and release their own parts after it.
void HUDValueComponent::dispose() {
    UIComponentSprite::dispose();
    assetClip_.reset();
    valueText_.reset();
    addButton_.reset();
}

} // namespace vess::ui::components::hud
