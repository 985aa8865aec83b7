// Bundle reader on arbitrary bytes: it either reads or raises its own error, and whatever it reads
// can be scaled and walked without running forever.
#include <cstdint>
#include <cstdlib>

#include "assets/loader/BaseAssetLoader.h"
#include "assets/utils/CoreAssetError.h"
#include "platform/amf/ByteArray.h"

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
    }
    return 0;
}
