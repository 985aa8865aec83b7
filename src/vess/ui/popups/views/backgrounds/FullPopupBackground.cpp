/*
 * Shows the full-screen popup art and picks the title field out of it once the art has arrived;
 * until then, and after dispose, the title is null.
 */
#include "vess/ui/popups/views/backgrounds/FullPopupBackground.h"

#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::ui::popups {

using datatypes::VessAssetDescriptorEnum;

namespace {
constexpr const char* TITLE_FIELD = "title_tf";
}

FullPopupBackground::FullPopupBackground(ConstructionKey key)
    : PopupBackground(key, VessAssetDescriptorEnum::popupBackground()) {}

void FullPopupBackground::onAssetsArrived() {
    // Makes the sprite here and then calls UIComponentSprite directly, since going through
    // PopupBackground's step would make it twice. The second test matters because
    // makeBackgroundSprite also returns true when there is no descriptor and no sprite.
    if (makeBackgroundSprite() && backgroundSprite_) {
        titleTf_ = GameText::createFromChild(backgroundSprite_.get(), TITLE_FIELD, std::string(),
                                             datatypes::FontFamilyEnum::getLocaleCompatibleFont());
        if (!titleTf_) {
            // The title is only a label: the page works without it.
            r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "FullPopupBackground",
                                       std::string("the background art has no \"") + TITLE_FIELD +
                                           "\"; shown without a title");
        }
    }
    UIComponentSprite::onAssetsArrived();
}

void FullPopupBackground::dispose() {
    titleTf_.reset();
    PopupBackground::dispose();
}

} // namespace vess::ui::popups
