#pragma once

#include <memory>

#include "assets/data/AssetObject.h"
#include "platform/gpu/Scale9Image.h"

namespace assets::data {

// A node with a nine-slice grid, shown as one nine-slice image over the node's texture. It drops
// its node once built: no children, no clipping, no collision profiles, no stored scale or drift.
class AssetScale9Object : public AssetObject {
public:
    AssetScale9Object(r51::assetdata::data::AssetDataPtr assetData,
                      std::shared_ptr<interfaces::ITextureProvider> textureProvider);

    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject> getDisplayObject() override;
    [[nodiscard]] const std::shared_ptr<platform::gpu::Scale9Image>& scale9Image() const {
        return scale9Image_;
    }

    std::shared_ptr<platform::gpu::DisplayObject>
    addChildWIthAssetData(const r51::assetdata::data::AssetDataPtr& childAssetData, int index = -1) override;
    // Places the image at the matrix's translation and sizes it to the texture's size times `a` and
    // `d`, from the texture's size each time: a parent that places the child again (building, a
    // frame change) does not scale it a second time.
    void applyNodeTransform(const r51::assetdata::data::AssetData& node) override;
    // The same for a matrix alone (a clip's frame that moves the child).
    void applyMatrix(const r51::assetdata::data::MatrixData& m);
    void dispose() override;

protected:
    void createStructure() override;
    void applyMask() override {}

private:
    std::shared_ptr<platform::gpu::Scale9Image> scale9Image_;
    double naturalWidth_ = 0;
    double naturalHeight_ = 0;
};

} // namespace assets::data
