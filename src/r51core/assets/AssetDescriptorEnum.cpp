/*
 * Builds two descriptors from the launch parameters as they stand at the call.
 */
#include "r51core/assets/AssetDescriptorEnum.h"

#include "r51core/Game.h"
#include "r51core/assets/AssetDescriptor.h"

namespace r51core::assets {

AssetDescriptorPtr AssetDescriptorEnum::catalogAssetsDescriptor() {
    return AssetDescriptor::makeAssetDescriptor(Game::getFlashVars().get("catalogAssetsXmlUrl").asString(),
                                                {}, true);
}

AssetDescriptorPtr AssetDescriptorEnum::i18nAssetsDescriptor() {
    // The macro is expanded later by the catalogue: locale "en" ends as
    // "catalog/xml/en/text_manager_server.xml".
    return AssetDescriptor::makeAssetDescriptor(
        "$CATALOG$/xml/" + Game::getFlashVars().get("appLocale").asString() + "/text_manager_server.xml");
}

} // namespace r51core::assets
