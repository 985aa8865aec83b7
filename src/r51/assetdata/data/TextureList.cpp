/*
 * Keeps a bundle's texture bytes by name next to the image records that describe their regions.
 * Lookup by key hands out the bytes as stored, while the bulk getters return inflated copies,
 * optionally split by whether they are ATF data. Nothing inflated is cached, so each bulk call
 * repeats that work.
 */
#include "r51/assetdata/data/TextureList.h"

using platform::ByteArray;
using platform::amf::Value;

namespace r51::assetdata::data {

const platform::amf::RecordFields<TextureList>& TextureList::fields() {
    static const platform::amf::RecordFields<TextureList> t{{"textures", &TextureList::textures}};
    return t;
}

TextureList::TextureList(const Value& mapTxrs, std::vector<std::shared_ptr<ImageData>> images)
    : imgDataList(std::move(images)) {
    if (mapTxrs.isObject()) {
        mapTxrs.forEachProperty(
            [this](const std::string& name, const Value& bytes) { textures.set(name, bytes); });
    }
}

// The copy gets its own image list, but the pointers in it still lead to the same ImageData
// records.
std::shared_ptr<TextureList> TextureList::clone() const {
    return std::make_shared<TextureList>(textures, imgDataList);
}

const std::vector<std::uint8_t>* TextureList::getTextureBytesByKey(std::string_view key) const {
    if (!textures.isObject() || !textures.has(key)) {
        return nullptr;
    }
    // The entry lives in the textures graph, which this list keeps alive.
    Value entry = textures.get(key);
    return entry.isByteArray() ? &entry.bytes() : nullptr;
}

ByteArray TextureList::inflated(const std::vector<std::uint8_t>& stored) {
    ByteArray bytes(stored);
    // A failed or oversized inflation leaves the bytes as stored.
    (void)bytes.uncompress(platform::CompressionAlgorithm::Zlib, MAX_INFLATED_TEXTURE);
    bytes.setPosition(0);
    return bytes;
}

// The length test comes first so that shorter data is never indexed.
bool TextureList::isAtf(const ByteArray& bytes) {
    return bytes.length() >= 3 && bytes[0] == 'A' && bytes[1] == 'T' && bytes[2] == 'F';
}

std::vector<ByteArray> TextureList::getAllTextureBytes() const {
    std::vector<ByteArray> out;
    if (!textures.isObject()) {
        return out;
    }
    for (std::size_t i = 0; i < textures.propertyCount(); ++i) {
        Value entry = textures.valueAt(i);
        // Entries that are not byte arrays are skipped, so positions in the result need not match
        // property positions.
        if (entry.isByteArray()) {
            out.push_back(inflated(entry.bytes()));
        }
    }
    return out;
}

std::vector<ByteArray> TextureList::getTextures(bool returnAtfTextures) const {
    std::vector<ByteArray> out;
    // The signature is tested after inflation because compressed bytes would hide it.
    for (auto& bytes : getAllTextureBytes()) {
        if (isAtf(bytes) == returnAtfTextures) {
            out.push_back(std::move(bytes));
        }
    }
    return out;
}

// Pointers obtained from getTextureBytesByKey must not be used after this, as the list no longer
// keeps their graph alive.
void TextureList::dispose() {
    textures = Value();
    imgDataList.clear();
}

} // namespace r51::assetdata::data
