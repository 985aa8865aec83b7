// The object form of VessButton; the static toolkit is in VessButton.cpp.
#include <cmath>

#include "platform/core/Error.h"
#include "platform/display/MouseEvent.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/ui/base/align/Row.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui {

namespace {
using SpritePtr = r51core::ui::BasicButtonFunctionality::SpritePtr;

// A given bg comes back with its state sprites untouched. Without one, the three state sprites are
// cleared in the record passed by reference, and the cached craftSlotsBtn art is returned.
SpritePtr defaultBackground(r51core::assets::IAssetsContentRequester* requester, VessButtonParams& params) {
    if (params.bg) {
        return params.bg;
    }
    params.bg_over.reset();
    params.bg_selected.reset();
    params.bg_toggled.reset();
    return r51core::assets::AssetsContentManager::instance().getSpriteBitmapCached(
        datatypes::VessAssetDescriptorEnum::craftSlotsBtn(), requester, false);
}
} // namespace

std::shared_ptr<VessButton>
VessButton::createButtonParams(r51core::assets::IAssetsContentRequester* requester,
                               const VessButtonParams& params) {
    return create<VessButton>(requester, params);
}

// Reading a plain object sets no sprites, so a button made this way takes the default background.
std::shared_ptr<VessButton>
VessButton::createButtonParams(r51core::assets::IAssetsContentRequester* requester,
                               const platform::amf::Value& params) {
    return create<VessButton>(requester, VessButtonParams(params));
}

// Takes the record by value, so what defaultBackground() clears is this copy and not the caller's
// record.
VessButton::VessButton(ConstructionKey key, r51core::assets::IAssetsContentRequester* requester,
                       VessButtonParams params)
    : BasicButtonFunctionality(key, defaultBackground(requester, params), params.bg_over, params.bg_selected,
                               this, params.bg_toggled) {
    wMargin_ = params.wMargin;
    hMargin_ = params.hMargin;
    resize_ = params.resolvedResize();
    // Contents that were never set match no branch and leave tf_ null, which layout() measures as
    // 0 by 0.
    if (const auto* text = std::get_if<std::string>(&params.contents)) {
        tf_ = r51core::ui::CustomTextField::createTextFieldParams(*text, params.fontParams);
    } else if (const auto* list = std::get_if<std::vector<r51core::ui::Box::Entry>>(&params.contents)) {
        // The record's constructor has already written its padding into fontParams, so that entry
        // is read first and params.padding is the fallback.
        auto row = std::make_shared<r51core::ui::Row>(params.fontParams.get("padding").asInt(params.padding),
                                                      r51core::ui::Box::ALIGN_MIDDLE);
        row->setFontParams(params.fontParams);
        row->parseArray(*list);
        tf_ = row;
    } else if (const auto* object = std::get_if<std::shared_ptr<platform::DisplayObject>>(&params.contents)) {
        tf_ = *object;
    }
    setEnabled(params.enabled);
    if (tf_) {
        platform::Sprite::addChild(tf_);
    }
    // Needs the label in place, since a resizing background is sized from it: a 30 by 16 label
    // with margins 8 and 2 gives 46 by 20.
    layout();
    if (params.clickFunc) {
        clickFunc = params.clickFunc;
        clickParams = params.clickParams;
    }
    // A listener of its own, so the sound does not depend on a clickFunc having been given.
    clickSound_ = addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
        audio::AudioManager::instance().CreateAndPlay(CLICK_SOUND, audio::AudioConstants::SOUND);
    });
}

void VessButton::layout() {
    const double w = tf_ ? tf_->width() : 0;
    const double h = tf_ ? tf_->height() : 0;
    if (resize_) {
        if (background_) {
            // Rounded up, so a fractional label width never leaves the background narrower than
            // the label and its margins.
            background_->setWidth(std::ceil(w + 2 * wMargin_));
            background_->setHeight(std::ceil(h + 2 * hMargin_));
            for (const auto& s : {rolloverSprite_, selectedSprite_}) {
                if (s) {
                    s->setWidth(background_->width());
                    s->setHeight(background_->height());
                }
            }
        }
        if (tf_) {
            tf_->setX(std::round(wMargin_));
            tf_->setY(std::round(hMargin_));
        }
    } else if (background_) {
        // Half the fixed size becomes the margin, so a later resize starts from the present size:
        // with no label, a width of 100 gives 50, and 0 + 2 * 50 is 100 again.
        wMargin_ = background_->width() / 2;
        hMargin_ = background_->height() / 2;
    }
}

std::shared_ptr<r51core::ui::CustomTextField> VessButton::textField() const {
    return std::dynamic_pointer_cast<r51core::ui::CustomTextField>(tf_);
}

// Throws before anything changes when the label is a row, another display object or absent.
void VessButton::setText(const std::string& text) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(tf_);
    if (!field) {
        throw platform::Error(TEXT_ON_NON_TEXT_LABEL_ERROR);
    }
    field->setText(text);
    layout();
}

// Spreads the change over both margins and lets layout() do the sizing. A 30 wide label with
// margin 8 has a 46 wide background; asking for 60 makes the margin 15, and 30 + 2 * 15 is 60.
void VessButton::setButtonWidth(int width) {
    resize_ = true;
    if (background_) {
        wMargin_ += (width - background_->width()) / 2;
    }
    layout();
}

void VessButton::setButtonHeight(int height) {
    resize_ = true;
    if (background_) {
        hMargin_ += (height - background_->height()) / 2;
    }
    layout();
}

} // namespace vess::ui
