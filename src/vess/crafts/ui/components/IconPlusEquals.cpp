/*
 * Turns a type string into an art descriptor, downloads that art and adds it as a single child.
 * Both asset steps look up the descriptor through the same helper, so what is requested and what
 * is drawn cannot differ.
 */
#include "vess/crafts/ui/components/IconPlusEquals.h"

#include <utility>

#include "platform/display/Sprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::crafts::ui::components {

namespace {
using vess::datatypes::VessAssetDescriptorEnum;

// Points at the enum's own descriptor; null for another type makes both callers skip their work.
const r51core::assets::AssetDescriptorPtr* descriptorOf(const std::string& type) {
    if (type == IconPlusEquals::TYPE_PLUS) {
        return &VessAssetDescriptorEnum::plusIcon();
    }
    if (type == IconPlusEquals::TYPE_EQUALS) {
        return &VessAssetDescriptorEnum::equalsIcon();
    }
    return nullptr;
}
} // namespace

IconPlusEquals::IconPlusEquals(ConstructionKey key, std::string type)
    : UIComponentSprite(key), type_(std::move(type)) {}

void IconPlusEquals::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    if (const auto* ad = descriptorOf(type_)) {
        addAssetToDownload(*ad);
    }
}

void IconPlusEquals::onAssetsArrived() {
    UIComponentSprite::onAssetsArrived();
    if (const auto* ad = descriptorOf(type_)) {
        icon_ = getSpriteBitmapCached(*ad, nullptr, false);
        // The cached bitmap may be missing, and then the component stays empty.
        if (icon_) {
            addChild(icon_);
        }
    }
}

void IconPlusEquals::dispose() {
    // A repeated dispose ends here, before the base class is reached again.
    if (isDisposed()) {
        return;
    }
    UIComponentSprite::dispose();
    icon_.reset();
}

} // namespace vess::crafts::ui::components
