/*
 * Chooses the display object for a decoded record by the record's run-time type and passes texture
 * creation on to AssetTexture. It works through static functions and keeps no state between calls.
 */
#include "assets/factory/AssetObjectFactory.h"

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "assets/data/AssetScale9Object.h"
#include "assets/data/AssetTextField.h"
#include "assets/textures/AssetTexture.h"
#include "assets/utils/CoreAssetError.h"
#include "r51/assetdata/data/AnimatedAssetData.h"
#include "r51/assetdata/data/TextFieldAssetData.h"

namespace assets::factory {

using namespace r51::assetdata::data;

AssetObjectFactory::AssetObjectFactory() {
    // Every construction throws, so only the static functions can be used.
    throw utils::CoreAssetError("Abstract class");
}

std::shared_ptr<data::AssetObject>
AssetObjectFactory::createAssetObject(const AssetDataPtr& rootNode,
                                      const std::shared_ptr<interfaces::ITextureProvider>& textureProvider) {
    if (!rootNode) {
        return nullptr;
    }
    // The type tests come before the grid test because the grid belongs to the base record, so a
    // record of a derived type can carry one too.
    if (auto clip = std::dynamic_pointer_cast<AnimatedAssetData>(rootNode)) {
        return std::make_shared<data::AssetClip>(clip, textureProvider);
    }
    // The cast serves only as a test; the text object takes the base pointer and casts it again
    // itself.
    if (std::dynamic_pointer_cast<TextFieldAssetData>(rootNode)) {
        return std::make_shared<data::AssetTextField>(rootNode);
    }
    if (rootNode->scale9Grid) {
        return std::make_shared<data::AssetScale9Object>(rootNode, textureProvider);
    }
    return std::make_shared<data::AssetObject>(rootNode, textureProvider);
}

std::shared_ptr<textures::AssetTexture>
AssetObjectFactory::createTexture(const AssetData& assetData,
                                  const std::shared_ptr<interfaces::ITextureProvider>& textureProvider) {
    return textures::AssetTexture::fromAssetData(assetData, textureProvider);
}

} // namespace assets::factory
