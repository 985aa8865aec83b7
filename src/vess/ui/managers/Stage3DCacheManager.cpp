/*
 * Keeps one entry per display-list source, holding the GPU texture drawn from it, the component
 * that shows it and the list of what it hides. Caching draws the source into a CPU bitmap, uploads
 * that, wraps the texture in a component and, given a layer, places the component and hides the
 * sources. Uncaching goes the other way in two steps: the sources are shown at once, and the entry
 * is removed on the source's next frame event, after which the waiting callbacks run. A lost
 * texture is restored by that same uncache followed by a new cache call.
 */
#include "vess/ui/managers/Stage3DCacheManager.h"

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/IntConversion.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/RenderToBitmap.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "r51core/managers/CompilerConfigs.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"

namespace vess::ui::managers {

namespace {
const char* const REPORTER = "Stage3DCacheManager";
const char* const FORMAT_BGRA = "bgra";
const char* const FORMAT_BGR_PACKED_565 = "bgrPacked565";
} // namespace

struct Stage3DCacheManager::Entry {
    // The map is keyed by this object's raw address; owning it here keeps the address from being
    // reused while the entry stands.
    Source source;
    std::shared_ptr<stage3DUI::Stage3DUIComponent> component;
    std::shared_ptr<platform::gpu::Texture> texture;
    std::string format;
    // Empty while the entry hides nothing: cached without a layer, or already being uncached.
    std::optional<std::vector<Hidden>> hidden;
    // The next-frame end of an uncache, and whoever waits for it.
    platform::ScopedListener pendingUncache;
    std::vector<std::function<void()>> onUncached;
};

void Stage3DCacheManager::reset() {
    // The map is emptied before anything is disposed, so code reached from the disposal finds no
    // half-dropped entry. Callbacks still waiting for an uncache go with their entries and are not
    // run.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& [key, entry] : entries) {
        if (entry->hidden) {
            setHidden(*entry->hidden, false);
        }
        drop(*entry);
    }
}

// Copies the highest set bit of v - 1 into all lower bits, then adds one: 300 gives 299, then 511,
// then 512. The first subtraction keeps exact powers, so 256 stays 256. 0 wraps round and comes
// back as 0.
std::uint32_t Stage3DCacheManager::nextPowerOfTwo(std::uint32_t v) {
    v -= 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

void Stage3DCacheManager::setGpuStage(platform::render::Renderer* renderer, platform::gpu::Stage* stage) {
    renderer_ = renderer;
    gpuStage_ = stage;
}

std::shared_ptr<stage3DUI::Stage3DUIComponent> Stage3DCacheManager::cacheUIAsset(
    const Source& asset, const std::shared_ptr<stage3DUI::layering::Stage3DLayer>& layer,
    std::optional<std::vector<Hidden>> toHide, std::optional<platform::Rectangle> rect,
    std::optional<platform::Matrix> matrix, bool transparent, bool includeGpuStage, bool overwrite) {
    if (!asset) {
        return nullptr;
    }
    auto found = entries_.find(asset.get());
    // An entry already there is returned as it is: the layer, hide list, rectangle and matrix of
    // this call are then not looked at.
    if (!overwrite && found != entries_.end() && found->second->component) {
        return found->second->component;
    }
    const platform::Rectangle area = rect ? *rect : asset->getBounds(nullptr);
    const int width = platform::toInt32(area.width);
    const int height = platform::toInt32(area.height);
    if (width <= 0 || height <= 0) {
        // No surface can be that size; the caller keeps its sources as they are.
        korvex::KorvexHub::log().warn(REPORTER, "nothing cached: the source covers %d x %d on the stage",
                                      width, height);
        return nullptr;
    }
    const platform::Matrix toStage = matrix ? *matrix : asset->concatenatedMatrix();

    auto surface = std::make_shared<platform::BitmapData>(width, height, true, 0);
    // The GPU picture goes in first because copyPixels replaces what is there; the source is then
    // drawn over it.
    if (includeGpuStage) {
        if (renderer_ != nullptr && gpuStage_ != nullptr) {
            auto picture = platform::gpu::RenderToBitmap::stagePicture(*renderer_, *gpuStage_);
            surface->copyPixels(*picture, picture->rect(), platform::Point(0, 0));
        } else {
            korvex::KorvexHub::log().warn(REPORTER, "no GPU stage to draw under the snapshot");
        }
    }
    surface->draw(*asset, &toStage, nullptr, nullptr, true);
    const bool withAlpha = transparent || r51core::managers::CompilerConfigs::web;
    if (!withAlpha) {
        // The 16-bit format keeps no alpha: what the source left clear comes out black.
        for (auto& p : surface->mutablePixels()) {
            const std::uint32_t a = p >> 24;
            // Blends one channel over black, with 127 added for rounding: 200 at alpha 128 gives
            // 25727 / 255 = 100, while alpha 255 leaves it at 200 and alpha 0 gives 0.
            const auto over = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            p = 0xFF000000u | (over((p >> 16) & 0xFF) << 16) | (over((p >> 8) & 0xFF) << 8) | over(p & 0xFF);
        }
        surface->markChanged();
    }

    auto& slot = entries_[asset.get()];
    if (!slot) {
        slot = std::make_shared<Entry>();
        slot->source = asset;
    }
    Entry& entry = *slot;
    const std::uint32_t textureWidth = nextPowerOfTwo(static_cast<std::uint32_t>(width));
    const std::uint32_t textureHeight = nextPowerOfTwo(static_cast<std::uint32_t>(height));
    // Both sizes must match. Sources of 300 x 200 and 310 x 200 share a 512 x 256 root, but the
    // visible region differs, so the second needs a new texture.
    const bool reusable = entry.texture && !entry.texture->disposed() &&
                          entry.texture->root().nativeWidth() == textureWidth &&
                          entry.texture->root().nativeHeight() == textureHeight &&
                          entry.texture->width() == width && entry.texture->height() == height;
    if (!reusable) {
        if (entry.texture) {
            entry.texture->dispose();
        }
        auto root = platform::gpu::Texture::empty(static_cast<int>(textureWidth),
                                                  static_cast<int>(textureHeight), true, false, 1);
        entry.texture = platform::gpu::Texture::fromTexture(root, platform::Rectangle(0, 0, width, height),
                                                            std::nullopt, true);
        entry.format = withAlpha ? FORMAT_BGRA : FORMAT_BGR_PACKED_565;
    }
    entry.texture->uploadBitmapData(*surface);
    surface->dispose();

    if (!r51core::managers::CompilerConfigs::iosExtensions) {
        // The callback sits on the texture that the entry owns; a strong pointer here would form a
        // cycle and keep both alive.
        std::weak_ptr<Entry> weak = slot;
        // Weakly: a soft restart replaces the layers, and the texture must not keep the old one.
        const std::weak_ptr<stage3DUI::layering::Stage3DLayer> sameLayer = layer;
        // Copied now because toHide is moved from further down.
        const auto sameHidden = toHide;
        const auto sameRect = rect;
        const auto sameMatrix = matrix;
        entry.texture->root().setRestoreCallback([weak, sameLayer, sameHidden, sameRect, sameMatrix,
                                                  transparent, includeGpuStage](platform::gpu::Texture&) {
            auto alive = weak.lock();
            if (!alive) {
                return;
            }
            // Drawn again from the sources, which are visible again by the time it is redrawn.
            Source source = alive->source;
            // The new cache call waits for the old entry to be gone, so it builds a fresh entry
            // and texture. If the layer has died meanwhile, lock() gives null and the sources
            // simply stay visible.
            instance().uncacheUIAsset(source, [=] {
                instance().cacheUIAsset(source, sameLayer.lock(), sameHidden, sameRect, sameMatrix,
                                        transparent, includeGpuStage, false);
            });
        });
    }

    // An overwrite keeps the same component and changes only its display, so pointers handed out
    // earlier go on showing the current picture.
    if (!entry.component) {
        entry.component = std::make_shared<stage3DUI::Stage3DUIComponent>();
    }
    auto& comp = *entry.component;
    // A component on a layer keeps its old child on the root until it leaves the layer, so it
    // leaves and joins again around the new picture.
    stage3DUI::layering::Stage3DLayer* standingOn = comp.parent();
    if (standingOn != nullptr) {
        standingOn->removeComponent(comp);
    }
    if (comp.display()) {
        comp.display()->dispose();
    }
    auto picture = std::make_shared<platform::gpu::Sprite>();
    picture->addChild(std::make_shared<platform::gpu::Image>(entry.texture));
    comp.setDisplay(picture);

    if (layer) {
        layer->addComponent(entry.component);
        // Hiding comes after the snapshot is drawn and its component placed; without a layer
        // nothing is hidden, and the caller places the component.
        entry.hidden = toHide ? std::move(*toHide) : std::vector<Hidden>{asset};
        setHidden(*entry.hidden, true);
    } else if (standingOn != nullptr) {
        standingOn->addComponent(entry.component);
    }
    return entry.component;
}

// Each item holds either kind of object, and get_if gives null for the other kind; null pointers
// in the list are skipped.
void Stage3DCacheManager::setHidden(const std::vector<Hidden>& list, bool hidden) {
    for (const auto& item : list) {
        if (const auto* object = std::get_if<std::shared_ptr<platform::DisplayObject>>(&item);
            object && *object) {
            (*object)->setVisible(!hidden);
        } else if (const auto* layer = std::get_if<std::shared_ptr<r51core::ui::Layer>>(&item);
                   layer && *layer) {
            (*layer)->setVisible(!hidden);
        }
    }
}

void Stage3DCacheManager::uncacheUIAsset(const Source& asset, std::function<void()> onComplete) {
    if (!asset) {
        return;
    }
    auto found = entries_.find(asset.get());
    if (found == entries_.end()) {
        // Nothing to wait for, so the completion runs before this call returns. With a null asset
        // it does not run at all.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Entry& entry = *found->second;
    if (entry.hidden) {
        setHidden(*entry.hidden, false);
        entry.hidden.reset();
    }
    if (onComplete) {
        entry.onUncached.push_back(std::move(onComplete));
    }
    // Repeated calls within the same wait share one listener; each adds its callback to the queue,
    // and they run in the order they were added.
    if (!entry.pendingUncache.active()) {
        platform::DisplayObject* key = asset.get();
        std::weak_ptr<Entry> weak = found->second;
        entry.pendingUncache =
            asset->addEventListener(platform::Event::ENTER_FRAME, [this, key, weak](platform::Event&) {
                // The weak pointer ties the listener to this very entry: once that is gone, a
                // later entry under the same key is left alone.
                if (weak.lock()) {
                    finishUncache(key);
                }
            });
    }
}

void Stage3DCacheManager::finishUncache(platform::DisplayObject* key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        return;
    }
    // This copy keeps the entry alive past the erase, as the map may hold the last other
    // reference.
    auto entry = found->second;
    entries_.erase(found);
    auto callbacks = std::move(entry->onUncached);
    drop(*entry);
    // Run last, with the entry erased and its texture disposed, so that a callback can cache the
    // same source again, as the restore path does.
    for (const auto& callback : callbacks) {
        callback();
    }
}

void Stage3DCacheManager::drop(Entry& entry) {
    // Ends the frame listener first, so no later frame tries to finish an entry already dropped.
    entry.pendingUncache = {};
    if (entry.component) {
        // Held across the component's disposal so that the picture can be disposed after it, and
        // the texture it draws from after both.
        auto display = entry.component->display();
        entry.component->dispose();
        if (display) {
            display->dispose();
        }
        entry.component.reset();
    }
    if (entry.texture) {
        entry.texture->dispose();
        entry.texture.reset();
    }
}

void Stage3DCacheManager::uncacheComponent(const stage3DUI::Stage3DUIComponent& comp) {
    // Entries are keyed by source, so the component is searched for by address. The sources are
    // copied out first, which keeps the uncache calls clear of the map iteration.
    std::vector<Source> sources;
    for (const auto& [key, entry] : entries_) {
        if (entry->component.get() == &comp) {
            sources.push_back(entry->source);
        }
    }
    for (const auto& source : sources) {
        uncacheUIAsset(source);
    }
}

// Stays true between an uncache call and the frame that finishes it, since the texture lives until
// then.
bool Stage3DCacheManager::isCached(const Source& asset) const {
    auto found = asset ? entries_.find(asset.get()) : entries_.end();
    return found != entries_.end() && found->second->texture != nullptr;
}

// Changes only the opacity of the components that exist now; the hidden sources stay hidden, and a
// component created later is not affected.
void Stage3DCacheManager::setVisible(bool visible) {
    for (const auto& [key, entry] : entries_) {
        if (entry->component) {
            entry->component->setAlpha(visible ? 1 : 0);
        }
    }
}

std::string Stage3DCacheManager::textureFormat(const Source& asset) const {
    auto found = asset ? entries_.find(asset.get()) : entries_.end();
    return found != entries_.end() && found->second->texture ? found->second->format : std::string();
}

// Null for a null or uncached source. The entry still disposes the texture when it is dropped or
// resized, even if a caller holds the returned pointer.
std::shared_ptr<platform::gpu::Texture> Stage3DCacheManager::texture(const Source& asset) const {
    auto found = asset ? entries_.find(asset.get()) : entries_.end();
    return found != entries_.end() ? found->second->texture : nullptr;
}

} // namespace vess::ui::managers
