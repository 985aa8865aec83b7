/*
 * Carries one loaded asset of any kind as a shared void pointer plus a tag that says what it
 * points to. The factories set tag and pointer together, and the typed getters check the tag
 * before they cast, so asking for the wrong kind gives null. Forward declarations are enough here,
 * because shared_ptr<void> keeps the deleter it took over from the typed pointer it was made from.
 */
#pragma once

#include <memory>
#include <string>

namespace platform {
class Bitmap;
class BitmapData;
class MovieClip;
class XmlNode;
class ByteArray;
namespace media {
class Sound;
class VideoStream;
} // namespace media
} // namespace platform

namespace r51core::assets {

// What a loading item or the memory cache hands out: one value of one kind, shared. Whoever shows
// the content holds it too, so dropping the cache's reference never destroys content in use.
struct AssetContent {
    // Sprite has no factory and no typed getter here: such a value goes through the constructor
    // and is read back with as<T>().
    enum class Kind { None, Bytes, Xml, Text, Bitmap, BitmapData, Clip, Sprite, Sound, Video };

    Kind kind = Kind::None;
    std::shared_ptr<void> value;

    AssetContent() = default;
    // A null pointer forces the kind to None, so bytes(nullptr) is empty content and not a Bytes
    // without data. The test of v relies on kind being declared before value: members are
    // initialised in that order, so swapping the two fields would test v after the move and make
    // every content None.
    AssetContent(Kind k, std::shared_ptr<void> v) : kind(v ? k : Kind::None), value(std::move(v)) {}

    [[nodiscard]] static AssetContent bytes(std::shared_ptr<platform::ByteArray> b) {
        return {Kind::Bytes, std::move(b)};
    }
    [[nodiscard]] static AssetContent xml(std::shared_ptr<platform::XmlNode> x) {
        return {Kind::Xml, std::move(x)};
    }
    [[nodiscard]] static AssetContent text(std::shared_ptr<std::string> t) {
        return {Kind::Text, std::move(t)};
    }
    [[nodiscard]] static AssetContent bitmap(std::shared_ptr<platform::Bitmap> b) {
        return {Kind::Bitmap, std::move(b)};
    }
    [[nodiscard]] static AssetContent bitmapData(std::shared_ptr<platform::BitmapData> b) {
        return {Kind::BitmapData, std::move(b)};
    }
    [[nodiscard]] static AssetContent clip(std::shared_ptr<platform::MovieClip> c) {
        return {Kind::Clip, std::move(c)};
    }
    [[nodiscard]] static AssetContent sound(std::shared_ptr<platform::media::Sound> s) {
        return {Kind::Sound, std::move(s)};
    }
    [[nodiscard]] static AssetContent video(std::shared_ptr<platform::media::VideoStream> v) {
        return {Kind::Video, std::move(v)};
    }

    [[nodiscard]] bool empty() const { return !value; }
    explicit operator bool() const { return static_cast<bool>(value); }

    // Unchecked: a static cast from void cannot notice a wrong T, so compare kind first, as the
    // getters below do. The result shares ownership with value.
    template <class T> [[nodiscard]] std::shared_ptr<T> as() const {
        return std::static_pointer_cast<T>(value);
    }
    [[nodiscard]] std::shared_ptr<platform::ByteArray> asBytes() const {
        return kind == Kind::Bytes ? as<platform::ByteArray>() : nullptr;
    }
    [[nodiscard]] std::shared_ptr<platform::XmlNode> asXml() const {
        return kind == Kind::Xml ? as<platform::XmlNode>() : nullptr;
    }
    [[nodiscard]] std::shared_ptr<std::string> asText() const {
        return kind == Kind::Text ? as<std::string>() : nullptr;
    }
    [[nodiscard]] std::shared_ptr<platform::Bitmap> asBitmap() const {
        return kind == Kind::Bitmap ? as<platform::Bitmap>() : nullptr;
    }
    // No conversion happens in these getters: content of kind Bitmap answers null here, although a
    // bitmap has pixel data. AssetsLoaderManager::checkDataConversions() does that step.
    [[nodiscard]] std::shared_ptr<platform::BitmapData> asBitmapData() const {
        return kind == Kind::BitmapData ? as<platform::BitmapData>() : nullptr;
    }
    [[nodiscard]] std::shared_ptr<platform::MovieClip> asClip() const {
        return kind == Kind::Clip ? as<platform::MovieClip>() : nullptr;
    }
    [[nodiscard]] std::shared_ptr<platform::media::Sound> asSound() const {
        return kind == Kind::Sound ? as<platform::media::Sound>() : nullptr;
    }
    [[nodiscard]] std::shared_ptr<platform::media::VideoStream> asVideo() const {
        return kind == Kind::Video ? as<platform::media::VideoStream>() : nullptr;
    }
};

} // namespace r51core::assets
