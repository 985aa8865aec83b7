#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/ByteArray.h"
#include "platform/amf/Value.h"
#include "r51/assetdata/data/ImageData.h"

namespace r51::assetdata::data {

// A view of a bundle's texture map: file name to the texture's bytes.
class TextureList : public platform::amf::AmfRecordBase<TextureList> {
public:
    static constexpr std::string_view ALIAS = "com.orvane.r51.assetdata.data.TextureList";
    // A master texture is at most 4096² RGBA; a stream that inflates past this is not a texture and
    // is left as stored (it then fails as a texture, not by exhausting memory).
    static constexpr std::size_t MAX_INFLATED_TEXTURE = 4096u * 4096u * 4u + 4096u;

    TextureList() = default;
    TextureList(const platform::amf::Value& mapTxrs, std::vector<std::shared_ptr<ImageData>> imgDataList);

    // Anonymous object: file name to byte array.
    platform::amf::Value textures = platform::amf::Value::object();
    std::vector<std::shared_ptr<ImageData>> imgDataList;

    [[nodiscard]] std::shared_ptr<TextureList> clone() const;
    // The stored bytes (not inflated), or null when there is no such entry.
    [[nodiscard]] const std::vector<std::uint8_t>* getTextureBytesByKey(std::string_view key) const;
    [[nodiscard]] std::size_t numTextures() const { return textures.propertyCount(); }
    // Every texture's bytes, each inflated first where it is a zlib stream (else as stored), in map
    // order, with the read position at 0.
    [[nodiscard]] std::vector<platform::ByteArray> getAllTextureBytes() const;
    // Those that carry the compressed-texture signature (true) or the others (false).
    [[nodiscard]] std::vector<platform::ByteArray> getTextures(bool returnAtfTextures) const;
    [[nodiscard]] std::vector<platform::ByteArray> getATFTextures() const { return getTextures(true); }
    [[nodiscard]] std::vector<platform::ByteArray> getJXRTextures() const { return getTextures(false); }
    void dispose();

    // One texture's bytes inflated where possible (the rule of `getAllTextureBytes`).
    [[nodiscard]] static platform::ByteArray inflated(const std::vector<std::uint8_t>& stored);
    [[nodiscard]] static bool isAtf(const platform::ByteArray& bytes);

    [[nodiscard]] static const platform::amf::RecordFields<TextureList>& fields();
};

} // namespace r51::assetdata::data
