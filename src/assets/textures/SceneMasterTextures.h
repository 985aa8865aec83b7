#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform {
class BitmapData;
}
namespace platform::gpu {
class Texture;
}

namespace assets::textures {

// The registry's two upload jobs (made by the registry only). Each hands `(texture, key)` to its
// ready callback once, or its failure to the failure callback once; a texture that arrives after
// that, or after the job was dropped, is disposed at once.
using TextureReady =
    std::function<void(const std::shared_ptr<platform::gpu::Texture>&, const std::string& key)>;
using TextureFailed = std::function<void(const std::string& key, const std::string& message)>;

// Compressed bytes, uploaded asynchronously; a context rebuilt before the upload came back starts
// another attempt. The hundredth attempt fails instead of uploading.
class SceneMasterATFTexture : public std::enable_shared_from_this<SceneMasterATFTexture> {
public:
    static constexpr std::uint32_t MAX_TRIES = 100;

    SceneMasterATFTexture(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string key,
                          TextureReady ready, TextureFailed failed, bool useMipMapping = true);
    void start();
    [[nodiscard]] std::uint32_t attempts() const { return attempts_; }
    [[nodiscard]] bool finished() const { return finished_; }

private:
    void attempt();
    void fail(const std::string& message);

    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::string key_;
    TextureReady ready_;
    TextureFailed failed_;
    bool useMipMapping_;
    std::uint32_t attempts_ = 0;
    bool finished_ = false;
    platform::ScopedListener contextListener_;
};

// A bitmap, uploaded from the frame-time window.
class SceneMasterPNGTexture : public std::enable_shared_from_this<SceneMasterPNGTexture> {
public:
    SceneMasterPNGTexture(std::shared_ptr<platform::BitmapData> bitmap, std::string key, TextureReady ready,
                          TextureFailed failed, bool useMipMapping = false);
    void start();

private:
    void run();

    std::shared_ptr<platform::BitmapData> bitmap_;
    std::string key_;
    TextureReady ready_;
    TextureFailed failed_;
    bool useMipMapping_;
};

} // namespace assets::textures
