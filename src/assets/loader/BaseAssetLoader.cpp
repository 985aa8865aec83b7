#include "assets/loader/BaseAssetLoader.h"

#include <exception>

#include "assets/utils/CoreAssetError.h"
#include "platform/amf/Amf3Reader.h"
#include "r51/assetdata/data/BundleAliases.h"
#include "r51/assetdata/data/BundleDecoder.h"

namespace assets::loader {

void BaseAssetLoader::registerClasses(platform::amf::ClassAliasRegistry& registry) {
    r51::assetdata::data::BundleAliases::registerAll(registry);
}

BaseAssetLoader::ReadResult BaseAssetLoader::readBundle(platform::ByteArray& bytes, const std::string& folder,
                                                        const platform::amf::ClassAliasRegistry* registry) {
    struct Rewind {
        platform::ByteArray& b;
        ~Rewind() { b.setPosition(0); }
    } rewind{bytes};
    ReadResult out;
    try {
        bytes.setPosition(0);
        out.metaDataVersionId = bytes.readUnsignedInt();
        // A root record starts with the object marker 0x0A, so a word of 1 can only be the version.
        const std::size_t start = out.metaDataVersionId == 1 ? 4 : 0;
        platform::amf::Amf3Reader reader(bytes.data() + start, bytes.length() - start, registry);
        out.root = reader.readValue();
        r51::assetdata::data::BundleDecoder decoder;
        out.metaData = decoder.decodeRoot(out.root);
    } catch (const platform::Error& e) {
        throw utils::CoreAssetError(std::string(e.what()) + ", url: " + folder, e.errorID());
    } catch (const std::exception& e) {
        throw utils::CoreAssetError(std::string(e.what()) + ", url: " + folder);
    }
    return out;
}

} // namespace assets::loader
