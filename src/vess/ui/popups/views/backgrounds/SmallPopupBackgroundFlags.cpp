/*
 * Passes the smallPopupBG1 descriptor to the shared PopupBackground base, so the choice of art is
 * all it adds.
 */
#include "vess/ui/popups/views/backgrounds/SmallPopupBackgroundFlags.h"

#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui::popups {

SmallPopupBackgroundFlags::SmallPopupBackgroundFlags(ConstructionKey key)
    : PopupBackground(key, datatypes::VessAssetDescriptorEnum::smallPopupBG1()) {}

} // namespace vess::ui::popups
