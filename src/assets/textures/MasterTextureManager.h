#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/interfaces/IBundleReloader.h"
#include "assets/interfaces/ITextureRequester.h"
#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace platform {
class BitmapData;
}
namespace platform::gpu {
class Texture;
}

namespace assets::textures {

class SceneMasterATFTexture;
class SceneMasterPNGTexture;

// The one registry of GPU textures by text key, shared by bundles, background tiles and particle
// effects. A key's texture is uploaded once, handed to every requester, and disposed when the last
// one leaves. After a lost context it reloads each affected in-file bundle once, uploads its lost
// master textures again into the same texture objects, and announces "texture_uploaded" on the
// global bus once per restore.
class MasterTextureManager : public platform::Singleton<MasterTextureManager> {
    friend Singleton;

public:
    using RequesterPtr = std::shared_ptr<interfaces::ITextureRequester>;

    // What `loadTexture` uploads: compressed-texture bytes, or a bitmap. Neither: missing data.
    struct TextureData {
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        std::shared_ptr<platform::BitmapData> bitmap;
        [[nodiscard]] static TextureData of(std::vector<std::uint8_t> b) {
            return {std::make_shared<const std::vector<std::uint8_t>>(std::move(b)), nullptr};
        }
        [[nodiscard]] static TextureData of(std::shared_ptr<platform::BitmapData> bd) {
            return {nullptr, std::move(bd)};
        }
    };

    // A key's entry: its requesters (held weakly, in the order of their first request) and its
    // texture once uploaded.
    class TextureReference {
    public:
        [[nodiscard]] const std::shared_ptr<platform::gpu::Texture>& texture() const { return texture_; }
        [[nodiscard]] std::vector<RequesterPtr> requesters() const;
        void addRequestor(const RequesterPtr& requester);
        // True when the list is empty afterwards.
        bool removeRequester(const interfaces::ITextureRequester* requester);
        void dispose();

    private:
        friend class MasterTextureManager;
        std::vector<std::weak_ptr<interfaces::ITextureRequester>> requesters_;
        std::shared_ptr<platform::gpu::Texture> texture_;
        std::shared_ptr<SceneMasterATFTexture> atfJob_;
        std::shared_ptr<SceneMasterPNGTexture> pngJob_;
    };

    bool loadTexture(const RequesterPtr& requester, const std::string& key, const TextureData& data,
                     bool isAtf, bool useMipMapping = true);
    void removeFromTextureReference(const interfaces::ITextureRequester* requester, const std::string& key);
    // The texture of `key`; null while its upload runs; for a key not held the error texture (one
    // 256 × 256 red texture until `reset`), or null.
    [[nodiscard]] std::shared_ptr<platform::gpu::Texture> getTexture(const std::string& key,
                                                                     bool returnErrorTexture = true);
    [[nodiscard]] const TextureReference* getReference(const std::string& key) const;
    [[nodiscard]] std::size_t size() const { return references_.size(); }

    // The loaders install theirs; the default fails every reload (after logging it).
    void setBundleReloader(std::shared_ptr<interfaces::IBundleReloader> reloader);

    // Restore state, for the shell's trace and tests.
    [[nodiscard]] int numTexturesToRestore() const { return toRestore_; }
    [[nodiscard]] int numTexturesRestored() const { return restored_; }

    // Disposes every reference and the error texture (soft restart). A running restore goes on.
    void reset();
    // The soft restart leaves a running restore alone; a new process has none, and the default
    // reloader until the loaders install theirs.
    void forgetProcessState();

private:
    MasterTextureManager();
    void uploadFinished(const std::shared_ptr<platform::gpu::Texture>& texture, const std::string& key);
    void uploadFailed(const std::string& key, const std::string& message);
    void restoreTexture(const std::string& key);
    void onContextRestored();
    void reuploadBundle(const std::string& url, const platform::amf::Value& mapTxrs);
    bool endReload(const std::string& url);
    void bundleReady(const std::string& url);
    void bundleFailed(const std::string& url);
    void announceUploaded();

    std::map<std::string, std::shared_ptr<TextureReference>> references_;
    std::shared_ptr<platform::gpu::Texture> errorTexture_;
    std::shared_ptr<interfaces::IBundleReloader> reloader_;
    platform::ScopedListener restoredListener_;

    // One entry per bundle being reloaded in the current restore: its lost masters and the reload.
    struct BundleRestore {
        std::vector<std::string> fileNames;
        std::shared_ptr<void> reload;
        bool ended = false;
    };
    std::map<std::string, BundleRestore> restoring_;
    bool burstOpen_ = false;
    int toRestore_ = 0;
    int restored_ = 0;
    std::string lastReloadUrl_;
};

} // namespace assets::textures
