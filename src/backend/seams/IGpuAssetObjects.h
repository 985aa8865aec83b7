#pragma once

#include <memory>

namespace platform::gpu {
class Sprite;
}
namespace r51::assetdata::data {
class AssetData;
}
namespace assets::interfaces {
class ITextureProvider;
}

namespace backend::seams {

// The GPU asset runtime's display objects built from a bundle's records (animated clips, text,
// nine-slice and plain asset objects), which GPU widgets show once their bundle is in.
class IGpuAssetObjects {
public:
    virtual ~IGpuAssetObjects() = default;
    // The display tree of `record` with its textures from `provider`; null when none can be built.
    [[nodiscard]] virtual std::shared_ptr<platform::gpu::Sprite>
    build(const std::shared_ptr<r51::assetdata::data::AssetData>& record,
          const std::shared_ptr<assets::interfaces::ITextureProvider>& provider) = 0;
};

} // namespace backend::seams
