#pragma once

#include <memory>

#include "assets/interfaces/ITextureProvider.h"
#include "r51/assetdata/data/AssetData.h"

namespace assets::data {
class AssetObject;
}
namespace assets::textures {
class AssetTexture;
}

namespace assets::factory {

// Which object a node becomes, tested in this order: none for null; a clip for an animated node; a
// text object for a text node; a nine-slice object for any other node with a grid; else a plain
// object. So an animated node with a grid is a clip, and a text node with a grid a text object.
class AssetObjectFactory {
public:
    AssetObjectFactory();

    [[nodiscard]] static std::shared_ptr<data::AssetObject>
    createAssetObject(const r51::assetdata::data::AssetDataPtr& rootNode,
                      const std::shared_ptr<interfaces::ITextureProvider>& textureProvider);
    [[nodiscard]] static std::shared_ptr<textures::AssetTexture>
    createTexture(const r51::assetdata::data::AssetData& assetData,
                  const std::shared_ptr<interfaces::ITextureProvider>& textureProvider);
};

} // namespace assets::factory
