/*
 * Names the small close art; loading, clicks and disposal all stay with the base class.
 */
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"

#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui::popups {

r51core::assets::AssetDescriptorPtr PopupCloseButtonSmall::buttonAssetDescriptor() const {
    return datatypes::VessAssetDescriptorEnum::popupCloseButtonSmall();
}

} // namespace vess::ui::popups
