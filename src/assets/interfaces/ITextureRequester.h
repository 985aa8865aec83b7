#pragma once

#include <memory>
#include <string>

namespace platform::gpu {
class Texture;
}

namespace assets::interfaces {

// An object that asked the shared texture registry for a key.
class ITextureRequester {
public:
    virtual ~ITextureRequester() = default;
    // The key's texture is ready (at once when it already was).
    virtual void addTexture(const std::shared_ptr<platform::gpu::Texture>& texture,
                            const std::string& key) = 0;
    // The key's upload failed after it had started (a bitmap job that raised, the last attempt of a
    // compressed upload): its texture will never come. Called once per key.
    virtual void textureFailed(const std::string& key, const std::string& message) {
        (void)key;
        (void)message;
    }
    // What a restore after a lost context does for a texture whose first requester this is: reload
    // the in-file bundle at `urlLostContext()`, report a separate texture file that cannot be
    // reloaded, or nothing.
    enum class RestoreKind { None, InFileBundle, SeparateFile };
    [[nodiscard]] virtual RestoreKind restoreKind() const { return RestoreKind::None; }
    [[nodiscard]] virtual std::string urlLostContext() const { return {}; }
    // A requester whose textures rely on the GPU layer's own restore after a lost context (single
    // texture files), not on the registry's bundle reload.
    [[nodiscard]] virtual bool usesOwnRestore() const { return false; }
};

} // namespace assets::interfaces
