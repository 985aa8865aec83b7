#pragma once

#include <memory>

#include "assets/data/AssetObject.h"
#include "assets/data/TextFieldGPU.h"

namespace assets::data {

// A text node shown as one GPU text field. The box is divided by the node's scale and the field
// scaled by the node's matrix again, so the text shows in a box of the node's size while its glyphs
// carry the node's scale. It has no provider, image or children, and drops its node once built.
class AssetTextField : public AssetObject {
public:
    explicit AssetTextField(r51::assetdata::data::AssetDataPtr assetData);

    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject> getDisplayObject() override;
    [[nodiscard]] const std::shared_ptr<TextFieldGPU>& textField() const { return textField_; }
    std::shared_ptr<platform::gpu::DisplayObject>
    addChildWIthAssetData(const r51::assetdata::data::AssetDataPtr& childAssetData, int index = -1) override;
    // The field takes the node's matrix and alpha.
    void applyNodeTransform(const r51::assetdata::data::AssetData& node) override;
    void dispose() override;

protected:
    void createStructure() override;
    void applyMask() override {}

private:
    std::shared_ptr<TextFieldGPU> textField_;
};

} // namespace assets::data
