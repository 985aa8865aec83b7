#pragma once
// The scene-complete widgets on the art the content generator writes (the scene-finish library,
// the congratulation popup's and the result view's), served with the material pictures and the
// friends' photos over the scripted transport on the virtual clock; a recording double of the
// sounds and the generated friends in the player's social networks.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "PngWriter.h"
#include "ResultArt.h"
#include "backend/VO/MaterialTypeVO.h"
#include "gallerysupport/GeneratedFriends.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "vess/audio/IAudioManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace scenecompletetest {

using Strings = std::vector<std::string>;

// Which sounds were prepared and played, in order.
class Sounds : public vess::audio::IAudioManager {
public:
    Strings created, played;
    void Play(const std::string& name) override { played.push_back(name); }
    void Stop(const std::string&) override {}
    void CreateAndPlay(const std::string& name, const std::string&) override { played.push_back(name); }
    void CreateAudio(const std::string& name, const std::string&, ReadyReport) override {
        created.push_back(name);
    }
    [[nodiscard]] bool IsAudioCreated(const std::string&) const override { return true; }
    [[nodiscard]] std::shared_ptr<vess::audio::AudioObject>
    getAudioObject(const std::string&, const std::string&) const override {
        return nullptr;
    }
    void StopAll(const std::string&, bool) override {}
    [[nodiscard]] bool IsMuted(const std::string&) const override { return false; }
    void Mute(const std::string&) override {}
    void UnMute(const std::string&) override {}
    [[nodiscard]] double GetVolume(const std::string&) const override { return 1; }
    void SetVolume(double, const std::string&) override {}
};

using gallerysupport::GeneratedFriends;

// Friends' photos are served from the catalogue's own host, the only web host they may come from.
inline std::string photoBase() {
    const auto& cdn = r51core::assets::AssetsCatalog::instance().cdnUrl;
    const std::string url = cdn ? *cdn : std::string();
    const auto scheme = url.find("://");
    const auto end = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    return url.substr(0, end) + "/photos/";
}

class SceneCompleteFixture : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        vess::ui::ToolkitJuggler::reset();
    }
    void TearDown() override {
        vess::managers::MaterialManager::instance().reset();
        vess::ui::ToolkitJuggler::reset();
        PopupArtFixture::TearDown();
    }

    // The libraries that hold `symbols`, as the generator writes them.
    void serveLibrariesOf(const std::vector<r51core::assets::AssetDescriptorPtr>& descriptors) {
        using vess::datatypes::VessAssetDescriptorEnum;
        const auto files = contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest());
        for (const auto& ad : descriptors) {
            const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(*ad);
            std::string file = contentgen::contentPath(ad->assetID());
            if (file.size() < 5 || file.compare(file.size() - 5, 5, ".clip") != 0) {
                file += ".clip";
            }
            bool found = false;
            for (const auto& lib : files.libraries) {
                if (lib.spec.file == file) {
                    found = true;
                    auto bytes = contentgen::writeClipLibrary(lib.spec);
                    http->serve(url,
                                platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end())));
                }
            }
            ASSERT_TRUE(found) << "the generator writes no " << file;
        }
    }
    // A material of the category, with its picture served (or failing with a 404).
    void material(const std::string& key, const std::string& category, bool pictureServed = true) {
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = key;
        m->image_path = key;
        m->inventory_category = category;
        materials_.push_back(m);
        vess::managers::MaterialManager::instance().onMaterialData(materials_);
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *r51core::assets::AssetDescriptor::makeAssetDescriptor(m->imagePath()));
        if (pictureServed) {
            auto png = contentgen::encodePng(contentgen::drawPlaceholder(key, 48, 48));
            http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
        } else {
            http->serve(url, platform::net::FakeHttpResponse::withStatus(404));
        }
    }
    // The generated friends' photos at photoBase(): the broken one's bytes are no picture.
    void servePhotos(const std::vector<contentgen::GeneratedFriend>& friends) {
        for (std::size_t i = 0; i < friends.size(); ++i) {
            if (friends[i].picture.empty()) {
                continue;
            }
            std::string body = "<html>not a picture</html>";
            if (static_cast<int>(i) != contentgen::FRIEND_WITH_BROKEN_PICTURE) {
                auto png = contentgen::encodePng(contentgen::drawPlaceholder(friends[i].name, 36, 36));
                body.assign(png.begin(), png.end());
            }
            http->serve(photoBase() + friends[i].picture, platform::net::FakeHttpResponse::ok(body));
        }
    }

    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();

private:
    std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials_;
};

} // namespace scenecompletetest
