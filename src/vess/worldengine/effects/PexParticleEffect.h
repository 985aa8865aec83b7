#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "assets/interfaces/ITextureRequester.h"
#include "platform/core/EventDispatcher.h"
#include "platform/gpu/Sprite.h"
#include "r51core/assets/IAssetDescriptor.h"

namespace platform::gpu {
class ParticleSystem;
class Stage;
class Texture;
} // namespace platform::gpu

namespace vess::worldengine::effects {

// One particle emitter shown at a point for a time, from a description file and one texture file.
// Both download on construction; the system is built when the texture is on the GPU, and a show
// asked for before that is carried out then, at the last position given. The effect has no failure
// path of its own: a file that does not come, a texture that cannot be made or a description that
// cannot be read leave it empty. Disposal at any stage leaves no claim on the texture behind.
//
// Made only through create<T>(...), so that the downloads started at construction reach the
// overrides of a subclass (showEffectAt, dispose). The loader manager and the texture registry call
// back through weak handles, possibly before create returns.
class PexParticleEffect : public platform::gpu::Sprite, public assets::interfaces::ITextureRequester {
protected:
    class ConstructionKey {
        friend class PexParticleEffect;
        explicit ConstructionKey() = default;
    };

public:
    // Seconds meaning: until hidden or disposed.
    static constexpr std::int64_t FOREVER = 2147483647;

    template <class T = PexParticleEffect, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<PexParticleEffect, T>, "create makes particle effects");
        auto effect = std::make_shared<T>(ConstructionKey{}, std::forward<Args>(args)...);
        static_cast<PexParticleEffect&>(*effect).startDownloads();
        return effect;
    }

    PexParticleEffect(ConstructionKey, r51core::assets::AssetDescriptorPtr pexDescriptor,
                      r51core::assets::AssetDescriptorPtr textureDescriptor);
    ~PexParticleEffect() override;

    // The registry's answer to this effect's request.
    void addTexture(const std::shared_ptr<platform::gpu::Texture>& texture, const std::string& key) override;
    [[nodiscard]] bool usesOwnRestore() const override { return true; }

    // Shows the emitter at (x, y) for whole seconds of `time` (a fraction is cut; below 1 emits
    // nothing), now or when the texture arrives.
    virtual void showEffectAt(double x, double y, double time = double(FOREVER));
    void updatePosition(double x, double y);
    // Takes the system off the clock and out of the display; a later show starts it again.
    void stopAndHide();
    void dispose() override;

    [[nodiscard]] bool isDisposed() const { return disposed_; }
    [[nodiscard]] bool showRequested() const { return showRequested_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::ParticleSystem>& particleSystem() const {
        return _particleSys;
    }
    [[nodiscard]] int emitterX() const { return x_; }
    [[nodiscard]] int emitterY() const { return y_; }
    [[nodiscard]] std::int64_t emittingTime() const { return time_; }
    [[nodiscard]] const std::string& textureKey() const { return textureDescriptor_->assetID(); }

protected:
    // The main queue has finished with both files.
    virtual void onDownloadComplete();

    std::shared_ptr<platform::gpu::ParticleSystem> _particleSys;

private:
    void startDownloads();
    void putOnClock();
    void takeOffClock();
    void releaseTexture();

    r51core::assets::AssetDescriptorPtr pexDescriptor_;
    r51core::assets::AssetDescriptorPtr textureDescriptor_;
    std::shared_ptr<platform::gpu::Texture> texture_;
    bool showRequested_ = false;
    bool disposed_ = false;
    bool textureRequested_ = false;
    int x_ = 0;
    int y_ = 0;
    std::int64_t time_ = 0;
    // The stage whose juggler advances the system; weak, the stage owns this effect's ancestors.
    std::weak_ptr<platform::gpu::DisplayObject> clockOf_;
    platform::ScopedListener addedToStage_;
};

} // namespace vess::worldengine::effects
