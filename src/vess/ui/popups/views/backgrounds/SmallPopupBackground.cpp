/*
 * Binds the shared popup background to the smallPopupBG0 art; all further behaviour comes from the
 * PopupBackground base.
 */
#include "vess/ui/popups/views/backgrounds/SmallPopupBackground.h"

#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui::popups {

SmallPopupBackground::SmallPopupBackground(ConstructionKey key)
    : PopupBackground(key, datatypes::VessAssetDescriptorEnum::smallPopupBG0()) {}

} // namespace vess::ui::popups
