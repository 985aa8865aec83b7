/*
 * Turns a particle description and a picture into a running particle system. The loader manager's
 * answer leads to a texture request, the texture's arrival builds the system, and a show asked for
 * earlier is then carried out from the remembered position and time. The system runs while it is
 * registered with the stage's juggler, which needs the effect to be on a stage. Disposal can come
 * between any two of these steps, so the late answers test for it first and give back what they
 * brought.
 */
#include "vess/worldengine/effects/PexParticleEffect.h"

#include <cmath>

#include "assets/textures/MasterTextureManager.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/DebugOutput.h"
#include "platform/gpu/ParticleSystem.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/events/Event.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"

namespace vess::worldengine::effects {

using assets::textures::MasterTextureManager;
using r51core::assets::AssetsLoaderManager;

namespace {

// Whole units cut toward zero; what is not a number becomes 0.
std::int64_t whole(double v) {
    // Results stay within plus or minus 2147483647, so the casts to int in updatePosition fit: 2.9
    // gives 2, -2.9 gives -2, and 1e12 or infinity gives 2147483647.
    if (!std::isfinite(v)) {
        return std::isnan(v) ? 0 : (v > 0 ? PexParticleEffect::FOREVER : -PexParticleEffect::FOREVER);
    }
    const double t = std::trunc(v);
    return t > double(PexParticleEffect::FOREVER)    ? PexParticleEffect::FOREVER
           : t < -double(PexParticleEffect::FOREVER) ? -PexParticleEffect::FOREVER
                                                     : static_cast<std::int64_t>(t);
}

} // namespace

PexParticleEffect::PexParticleEffect(ConstructionKey, r51core::assets::AssetDescriptorPtr pexDescriptor,
                                     r51core::assets::AssetDescriptorPtr textureDescriptor)
    : pexDescriptor_(std::move(pexDescriptor)), textureDescriptor_(std::move(textureDescriptor)) {}

PexParticleEffect::~PexParticleEffect() {
    // Covers an effect destroyed without dispose. After dispose the field is empty, so the claim
    // is not given back twice.
    if (texture_) {
        MasterTextureManager::instance().removeFromTextureReference(this, textureKey());
    }
}

void PexParticleEffect::startDownloads() {
    // A system on stage needs the stage's clock; one shown before joining a stage starts on joining.
    addedToStage_ = addEventListener(platform::gpu::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        // The parent test leaves a hidden system off the clock when the effect joins a stage
        // again.
        if (_particleSys && _particleSys->parent() == this) {
            putOnClock();
        }
    });
    auto& alm = AssetsLoaderManager::instance();
    alm.add(pexDescriptor_);
    alm.add(textureDescriptor_);
    std::weak_ptr<platform::gpu::DisplayObject> weak = weak_from_this();
    auto done = [weak](platform::Event*) {
        if (auto self = std::static_pointer_cast<PexParticleEffect>(weak.lock())) {
            self->onDownloadComplete();
        }
    };
    // Both callbacks lead to the same method, which finds out from the content itself whether the
    // picture came.
    alm.start(done, done);
}

void PexParticleEffect::onDownloadComplete() {
    auto& alm = AssetsLoaderManager::instance();
    // The files arrived after disposal: they are taken out of the manager and no texture is
    // requested.
    if (disposed_) {
        alm.remove(*pexDescriptor_);
        alm.remove(*textureDescriptor_);
        return;
    }
    if (textureRequested_) {
        return; // the queue finished again for somebody else's files
    }
    auto content = alm.getContentbyType(textureDescriptor_, "BitmapData", false);
    // The request flag stays false here, so a later answer of the queue looks for the picture
    // again.
    if (content.kind != r51core::assets::AssetContent::Kind::BitmapData) {
        platform::DebugOutput::write("PexParticleEffect: no picture in " + textureDescriptor_->assetID());
        return;
    }
    textureRequested_ = true;
    auto self = std::static_pointer_cast<PexParticleEffect>(shared_from_this());
    (void)MasterTextureManager::instance().loadTexture(
        self, textureKey(), MasterTextureManager::TextureData::of(content.as<platform::BitmapData>()), false);
}

void PexParticleEffect::addTexture(const std::shared_ptr<platform::gpu::Texture>& texture,
                                   const std::string& key) {
    // Disposal came between request and answer. releaseTexture had nothing to release then, so the
    // claim is given back here.
    if (disposed_) {
        MasterTextureManager::instance().removeFromTextureReference(this, key);
        return;
    }
    if (_particleSys) {
        return;
    }
    // Kept before the description is read, because a filled field marks the claim that disposal
    // has to release.
    texture_ = texture;
    auto xml = AssetsLoaderManager::instance().getContentbyType(pexDescriptor_, "", false).asXml();
    if (!xml) {
        platform::DebugOutput::write("PexParticleEffect: no description in " + pexDescriptor_->assetID());
        return;
    }
    try {
        // When reading the description throws, the assignment does not happen and the system stays
        // null, which the other methods take as nothing to show.
        _particleSys = std::make_shared<platform::gpu::ParticleSystem>(
            platform::gpu::ParticleDescription::fromXml(*xml), texture_);
    } catch (const platform::gpu::ParticleDescriptionError& e) {
        platform::DebugOutput::write("PexParticleEffect: " + pexDescriptor_->assetID() + ": " + e.what());
        return;
    }
    if (showRequested_) {
        // The stored time passes through `whole` again unchanged, and the call is virtual, so a
        // subclass's override also sees this delayed show.
        showEffectAt(x_, y_, double(time_));
    }
}

void PexParticleEffect::showEffectAt(double x, double y, double time) {
    time_ = whole(time);
    showRequested_ = true;
    if (_particleSys) {
        _particleSys->start(double(time_));
        addChild(_particleSys);
        // Does nothing while the effect is off stage; the ADDED_TO_STAGE listener puts the system
        // on the clock later.
        putOnClock();
    }
    updatePosition(x, y);
}

void PexParticleEffect::updatePosition(double x, double y) {
    // Remembered even without a system: a show at (10, 20) followed by a move to (30.9, 40) before
    // the texture arrives appears at (30, 40).
    x_ = static_cast<int>(whole(x));
    y_ = static_cast<int>(whole(y));
    if (_particleSys) {
        _particleSys->setEmitterX(x_);
        _particleSys->setEmitterY(y_);
    }
}

void PexParticleEffect::putOnClock() {
    auto* stage = this->stage();
    if (stage == nullptr || !_particleSys) {
        return;
    }
    // After a move to another stage the system leaves the old juggler first, so that two clocks do
    // not advance it.
    if (auto old = clockOf_.lock(); old && old.get() != stage) {
        takeOffClock();
    }
    if (!stage->juggler().contains(_particleSys.get())) {
        stage->juggler().add(_particleSys);
    }
    clockOf_ = stage->weak_from_this();
}

void PexParticleEffect::takeOffClock() {
    // Uses the remembered stage and not stage(), because the effect may already have left it. The
    // cast below holds since putOnClock stores nothing but a stage here.
    if (auto stage = clockOf_.lock(); stage && _particleSys) {
        static_cast<platform::gpu::Stage*>(stage.get())->juggler().remove(_particleSys.get());
    }
    clockOf_.reset();
}

void PexParticleEffect::stopAndHide() {
    if (!_particleSys) {
        return;
    }
    takeOffClock();
    // Tested so that hiding a system that is already hidden removes nothing.
    if (_particleSys->parent() == this) {
        removeChild(_particleSys.get());
    }
}

void PexParticleEffect::releaseTexture() {
    if (texture_) {
        MasterTextureManager::instance().removeFromTextureReference(this, textureKey());
        // Emptying the field makes a second release do nothing.
        texture_.reset();
    }
}

void PexParticleEffect::dispose() {
    if (disposed_) {
        return;
    }
    // Set before the teardown, so that a repeated call returns at once and late answers see it.
    disposed_ = true;
    addedToStage_.reset();
    if (_particleSys) {
        // Has to come while the system still exists, since takeOffClock needs it to find the
        // juggler's entry. The texture is released after the system built on it is disposed.
        takeOffClock();
        if (_particleSys->parent() == this) {
            removeChild(_particleSys.get());
        }
        _particleSys->dispose();
        _particleSys.reset();
    }
    // Also when the description could not be read: the texture came, so the claim is ours.
    releaseTexture();
    Sprite::dispose();
}

} // namespace vess::worldengine::effects
