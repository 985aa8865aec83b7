// Bundle reader on arbitrary bytes: it either reads or raises its own error, and whatever it reads
// can be scaled and walked without running forever, and built into a GPU tree (without textures)
// whose clips play and whose collision profiles answer.
#include <cstdint>
#include <cstdlib>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "assets/factory/AssetObjectFactory.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/utils/CoreAssetError.h"
#include "platform/amf/ByteArray.h"
#include "platform/gpu/Stage.h"

namespace {

void buildAndPlay(const r51::assetdata::data::AssetDataPtr& root) {
    static auto stage = std::make_shared<platform::gpu::Stage>(64, 64);
    std::shared_ptr<assets::data::AssetObject> tree;
    try {
        tree = assets::factory::AssetObjectFactory::createAssetObject(root, nullptr);
    } catch (const assets::utils::CoreAssetError&) {
        return; // a child list with a null node
    }
    if (!tree) {
        return;
    }
    stage->addChild(tree);
    tree->iterate([](assets::data::AssetObject& o) {
        if (auto* clip = dynamic_cast<assets::data::AssetClip*>(&o)) {
            clip->setLoopIdle(true);
            clip->play(true, false);
        }
    });
    for (int i = 0; i < 12; ++i) {
        stage->advanceTime(0.1);
    }
    for (double p : {-1.0, 0.0, 7.5, 1e9}) {
        (void)tree->getCollisonProfileObject({p, p});
    }
    (void)tree->getCollisionDataBounds();
    (void)tree->hitTest({4, 4}, true);
    tree->dispose();
    if (stage->numChildren() != 0 || stage->juggler().size() != 0) {
        std::abort(); // a disposed tree left something behind
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        assets::loader::BaseAssetLoader::registerClasses();
        return true;
    }();
    (void)registered;
    platform::ByteArray bytes(data, size);
    assets::loader::BaseAssetLoader::ReadResult result;
    try {
        result = assets::loader::BaseAssetLoader::readBundle(bytes, "fuzz/");
    } catch (const assets::utils::CoreAssetError&) {
        return bytes.position() == 0 ? 0 : (std::abort(), 0);
    }
    if (bytes.position() != 0) {
        std::abort();
    }
    if (result.metaData && result.metaData->rootAssetData) {
        (void)result.metaData->rootAssetData->getImageKeys();
        try {
            result.metaData->rootAssetData->scaleData(0.5, 2);
        } catch (const platform::Error&) {
            // Frame arrays of different lengths.
        }
        for (const auto& bytesOfOne : result.metaData->textureList()->getAllTextureBytes()) {
            (void)bytesOfOne;
        }
        buildAndPlay(result.metaData->rootAssetData);
    }
    return 0;
}
