/*
 * Carries out the registry's uploads, each as an object that the registry's reference keeps alive.
 * The compressed job goes from start to attempt and then to a callback, and may pass through
 * attempt again when the context is rebuilt; finished_ lets the first outcome win. The bitmap job
 * waits for its turn in the time window and does everything in one call of run.
 */
#include "assets/textures/SceneMasterTextures.h"

#include "assets/utils/TimeWindowUtils.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/events/Event.h"

namespace assets::textures {

using platform::gpu::Texture;

SceneMasterATFTexture::SceneMasterATFTexture(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                             std::string key, TextureReady ready, TextureFailed failed,
                                             bool useMipMapping)
    : bytes_(std::move(bytes)), key_(std::move(key)), ready_(std::move(ready)), failed_(std::move(failed)),
      useMipMapping_(useMipMapping) {}

void SceneMasterATFTexture::start() {
    attempt();
}

void SceneMasterATFTexture::attempt() {
    // Counted before the check: attempts 1 to 99 upload and the 100th throws. On a retry the
    // listener below turns the throw into fail.
    ++attempts_;
    if (attempts_ >= MAX_TRIES) {
        throw platform::Error("Exceeded max number of tries while attempted to reupload texture data (" +
                              std::to_string(MAX_TRIES) + ")");
    }
    // weak_from_this yields a usable pointer only if a shared_ptr owns the job; otherwise the
    // callbacks below would take the job for dropped.
    std::weak_ptr<SceneMasterATFTexture> weak = weak_from_this();
    // A rebuilt context before the upload came back means the upload may have gone to the old one:
    // try again, and keep whichever texture comes first.
    contextListener_ = platform::gpu::ContextRegistry::instance().addEventListener(
        platform::gpu::Event::CONTEXT3D_CREATE, [weak](platform::Event&) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            // The listener serves one rebuild; the next attempt installs its own.
            self->contextListener_ = {};
            if (self->finished_) {
                return;
            }
            try {
                self->attempt();
            } catch (const platform::Error& e) {
                self->fail(e.what());
            }
        });
    // bytes_ is kept until an outcome is known, since a retry uploads it again.
    Texture::fromCompressedData(
        *bytes_, 1, useMipMapping_,
        [weak](std::shared_ptr<Texture> texture) {
            auto self = weak.lock();
            if (!self || self->finished_) {
                texture->dispose();
                return;
            }
            // All state is settled before ready runs, because uploadFinished drops the registry's
            // pointer to this job from inside it. self keeps the job, and the key_ passed by
            // reference, alive until the call returns.
            self->contextListener_ = {};
            self->finished_ = true;
            self->bytes_.reset();
            auto ready = std::move(self->ready_);
            self->failed_ = nullptr;
            if (ready) {
                ready(texture, self->key_);
            }
        },
        [weak](const std::string& message) {
            if (auto self = weak.lock()) {
                self->fail(message);
            }
        });
}

void SceneMasterATFTexture::fail(const std::string& message) {
    // A late error from an earlier attempt stops here once a texture has arrived.
    if (finished_) {
        return;
    }
    finished_ = true;
    contextListener_ = {};
    bytes_.reset();
    ready_ = nullptr;
    auto failed = std::move(failed_);
    if (failed) {
        failed(key_, message);
    }
}

SceneMasterPNGTexture::SceneMasterPNGTexture(std::shared_ptr<platform::BitmapData> bitmap, std::string key,
                                             TextureReady ready, TextureFailed failed, bool useMipMapping)
    : bitmap_(std::move(bitmap)), key_(std::move(key)), ready_(std::move(ready)), failed_(std::move(failed)),
      useMipMapping_(useMipMapping) {}

void SceneMasterPNGTexture::start() {
    // Held weakly: a reference disposed before its turn drops the job, and the call then does nothing.
    utils::TimeWindowUtils::registerForTimeWindow<SceneMasterPNGTexture>(
        shared_from_this(), [](SceneMasterPNGTexture& job) { job.run(); });
}

void SceneMasterPNGTexture::run() {
    // Moved into locals, so the job gives up its share of the bitmap as soon as run ends.
    auto failed = std::move(failed_);
    auto ready = std::move(ready_);
    auto bitmap = std::move(bitmap_);
    std::string problem;
    if (!bitmap) {
        problem = "Bitmap data is missing for: " + key_;
    } else if (bitmap->disposed()) {
        problem = "Bitmap data appears to be disposed for: " + key_;
    }
    std::shared_ptr<Texture> texture;
    if (problem.empty()) {
        try {
            // Unlike the compressed upload, this returns the texture or throws within the call, so
            // there is no second outcome to guard against.
            texture = Texture::fromBitmapData(*bitmap, useMipMapping_);
        } catch (const platform::Error& e) {
            problem = e.what();
        }
    }
    // Every failure reaches the failure callback, once, instead of raising inside the window where
    // no one waiting for the texture would hear of it.
    if (!problem.empty()) {
        if (failed) {
            failed(key_, problem);
        } else {
            throw platform::Error(problem);
        }
        return;
    }
    if (ready) {
        ready(texture, key_);
    } else {
        texture->dispose();
    }
}

} // namespace assets::textures
