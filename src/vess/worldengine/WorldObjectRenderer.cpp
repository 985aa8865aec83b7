/*
 * Drives a map picture through repeated loads without leaving a gap on screen. loadFromUrl and
 * initialize both end in startLoad, which sets the current tree and loader aside as the previous
 * pair and hands the new loader two guarded callbacks. Success goes to renderObject, which drops
 * the previous pair and shows the new tree; failure goes to onFailure, which lays a coloured quad
 * over whatever is still shown. Both paths finish in onAssetLoaded, so listeners hear the same
 * event and have to read the load status to tell them apart. Queries and effects work on rootObj_
 * alone, which is null until a load succeeds and again while the next one runs.
 */
#include "vess/worldengine/WorldObjectRenderer.h"

#include <cmath>
#include <functional>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "assets/factory/AssetObjectFactory.h"
#include "assets/loader/ObjectAssetLoader.h"
#include "assets/textures/AssetTexture.h"
#include "platform/core/Random.h"
#include "platform/gpu/GlowFilter.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/QuadBatch.h"
#include "platform/gpu/Texture.h"
#include "r51core/debug/ConsoleConstants.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/viz/VIZManager.h"
#include "vess/worldengine/loaders/WorldObjectAssetLoader.h"

namespace vess::worldengine {

using assets::data::AssetClip;
using assets::data::AssetObject;
using platform::gpu::DisplayObject;
using platform::gpu::DisplayObjectContainer;

namespace {

// Every image below `node`, through containers, depth first.
void forEachImage(DisplayObject& node, const std::function<void(platform::gpu::Image&)>& f) {
    // The two tests are independent, so an image that is also a container is visited and then
    // descended into. `f` must not add or remove children, because the loop walks the live child
    // list.
    if (auto* image = dynamic_cast<platform::gpu::Image*>(&node)) {
        f(*image);
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&node)) {
        for (const auto& child : container->children()) {
            forEachImage(*child, f);
        }
    }
}

} // namespace

const std::map<std::string, std::uint32_t>& WorldObjectRenderer::collisionColors() {
    static const std::map<std::string, std::uint32_t> colors = {
        {"collision_ground", 0xFF0000}, {"collision_grass", 0x00FF00}, {"collision_water", 0x0000FF}};
    return colors;
}

// Nothing is loaded or subscribed here: weak_from_this() is still empty during construction, and
// virtual calls would stop at this class. The path waits in constructionPath_ until create() calls
// runConstructorSteps().
WorldObjectRenderer::WorldObjectRenderer(ConstructionKey, entities::WorldObjectEntity* entity,
                                         std::string path)
    : parentEntity_(entity), constructionPath_(std::move(path)) {
    // Layout numbers are multiplied by this factor: with a content scale of 4 it is 2, so a layout
    // x of 50 becomes 100.
    scaleFactor_ = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor() / 2;
}

WorldObjectRenderer::~WorldObjectRenderer() {
    // A renderer released without dispose still lets go of its loaders' textures.
    if (loader_) {
        // After dispose() both loader pointers are null, so neither is disposed a second time
        // here.
        loader_->dispose();
    }
    if (oldLoader_) {
        oldLoader_->dispose();
    }
}

void WorldObjectRenderer::runConstructorSteps() {
    // The listeners capture a bare `this`; their handles are members, and dispose() resets them
    // before anything else is torn down.
    addedToStage_ = addEventListener("addedToStage", [this](platform::Event&) { onStage(); });
    removedFromStage_ = addEventListener("removedFromStage", [this](platform::Event&) { onStageLost(); });
    if (!constructionPath_.empty() || loadEmptyConstructionPath_) {
        // The exchange empties constructionPath_ while the temporary keeps the text alive for the
        // whole call.
        loadFromUrl(std::exchange(constructionPath_, {}));
    }
}

void WorldObjectRenderer::loadFromUrl(const std::string& path) {
    if (loadStatus_ == LoadStatusEnum::LOADING || disposed_) {
        return;
    }
    if (path.empty()) {
        // No folder to ask for: the failure path, so that the renderer does not wait for good.
        keepShownPictureAsPrevious();
        // The status passes through LOADING even here, then onFailure() sets LOAD_FAILED and
        // dispatches before this call returns.
        loadStatus_ = LoadStatusEnum::LOADING;
        urlPath_ = path;
        onFailure();
        return;
    }
    startLoad(createLoader(), path);
}

void WorldObjectRenderer::initialize(const std::string& symbol, const std::string& url, bool loadFromAtf) {
    if (loadStatus_ == LoadStatusEnum::LOADING || disposed_) {
        return;
    }
    // This path makes its own loader, so an override of createLoader() has no effect on it;
    // isWeakReferenceAsset() is consulted only here.
    startLoad(
        std::make_shared<assets::loader::SymbolAssetLoader>(symbol, loadFromAtf, isWeakReferenceAsset()),
        url);
}

std::shared_ptr<assets::loader::ObjectAssetLoader> WorldObjectRenderer::createLoader() {
    return std::make_shared<loaders::WorldObjectAssetLoader>(false);
}

void WorldObjectRenderer::keepShownPictureAsPrevious() {
    // Example: load A succeeds, B fails, C starts. Starting B moves A's tree and loader into the
    // previous pair; starting C finds rootObj_ null, disposes only B's loader and leaves A on
    // display. The moves also leave rootObj_ and loader_ null for the new load.
    if (rootObj_) {
        // The last load succeeded: its picture and loader stay until the next success.
        previousObj_ = std::move(rootObj_);
        oldLoader_ = std::move(loader_);
    } else if (loader_) {
        // The last load failed: its loader holds nothing shown. The pair from before stays.
        loader_->dispose();
        loader_.reset();
    }
}

void WorldObjectRenderer::startLoad(std::shared_ptr<assets::loader::ObjectAssetLoader> loader,
                                    const std::string& url) {
    keepShownPictureAsPrevious();
    // Status, URL and loader are all in place before initialize() is called, because the loader
    // may answer inside that call and the callbacks check loader_ and read urlPath_.
    loadStatus_ = LoadStatusEnum::LOADING;
    urlPath_ = url;
    loader_ = std::move(loader);
    // A strong handle here would form a cycle, with the renderer holding the loader and the
    // loader's callback holding the renderer. The lock in `self` keeps the renderer alive only for
    // the length of one callback.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    const auto* expected = loader_.get();
    // Only the current loader's answer counts; a replaced loader was disposed and calls nothing.
    auto self = [weak, expected]() -> std::shared_ptr<WorldObjectRenderer> {
        auto r = std::static_pointer_cast<WorldObjectRenderer>(weak.lock());
        return r && !r->disposed_ && r->loader_.get() == expected ? r : nullptr;
    };
    loader_->initialize(
        url,
        [self](const std::shared_ptr<r51::assetdata::data::AssetData>& root) {
            if (auto r = self()) {
                r->renderObject(root);
            }
        },
        [self] {
            if (auto r = self()) {
                r->onFailure();
            }
        });
}

void WorldObjectRenderer::renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    if (disposed_) {
        return;
    }
    // The old picture goes before the old loader, since its images draw with textures that loader
    // holds. Both wait until now so that the earlier picture stays visible during the load.
    if (previousObj_) {
        if (previousObj_->parent() == this) {
            removeChild(previousObj_.get());
        }
        previousObj_->dispose();
        previousObj_.reset();
    }
    if (oldLoader_) {
        oldLoader_->dispose();
        oldLoader_.reset();
    }
    if (notReadyQuad_) {
        removeChild(notReadyQuad_.get(), true);
        notReadyQuad_.reset();
    }
    if (collisionBatch_) {
        removeChild(collisionBatch_.get(), true);
        collisionBatch_.reset();
    }
    // The factory may return null; the load still counts as LOADED, only with no tree to show.
    rootObj_ = assets::factory::AssetObjectFactory::createAssetObject(
        rootRecord, loader_ ? loader_->textureProvider() : nullptr);
    if (rootObj_) {
        addChild(rootObj_);
    }
    // The status is set before the event goes out, so a listener that asks isLoaded() gets true.
    loadStatus_ = LoadStatusEnum::LOADED;
    onAssetLoaded();
    if (disposed_) {
        return; // a listener of "AssetsLoaded" disposed the renderer
    }
    // The new tree's images know nothing of a setting made earlier, so the stored one is applied
    // again after each load.
    setSmoothingSetting(smoothing_);
    if (SHOW_COLLISION_RENDERING) {
        drawCollisionGrids();
    }
}

void WorldObjectRenderer::drawCollisionGrids() {
    const auto* data = rootObj_ ? rootObj_->getCollisionData() : nullptr;
    if (data == nullptr) {
        return;
    }
    collisionBatch_ = std::make_shared<platform::gpu::QuadBatch>();
    for (const auto& [name, shape] : *data) {
        if (!shape || !shape->_contourData) {
            continue;
        }
        const auto& grid = *shape->_contourData;
        auto known = collisionColors().find(name);
        const std::uint32_t color = known != collisionColors().end()
                                        ? known->second
                                        : std::uint32_t(platform::Random::instance().nextInt(0, 0xFFFFFF));
        platform::gpu::Quad cell(grid.pixelGridSize, grid.pixelGridSize, color);
        for (std::int32_t row = 0; row < grid.rows; ++row) {
            for (std::int32_t column = 0; column < grid.columns; ++column) {
                // Cells are stored row by row: with 10 columns, row 2, column 3 is index 23.
                // Computing in size_t keeps the product out of 32-bit signed arithmetic, and the
                // size check skips cells that a short array lacks.
                const auto index = std::size_t(row) * std::size_t(grid.columns) + std::size_t(column);
                if (index < grid.imageContourDataArray.size() && grid.imageContourDataArray[index]) {
                    // With a start of 5 and a cell size of 8, column 3 is drawn at x = 29.
                    cell.setX(shape->_contourStartX + column * grid.pixelGridSize);
                    cell.setY(shape->_contourStartY + row * grid.pixelGridSize);
                    collisionBatch_->addQuad(cell);
                }
            }
        }
    }
    // Added after the tree, so the grids are drawn on top of it.
    addChild(collisionBatch_);
}

void WorldObjectRenderer::onFailure() {
    if (disposed_) {
        return;
    }
    viz::VIZManager::instance().logEntry(" Failed to load World Object Renderer. Path is " + urlPath_,
                                         r51core::debug::ConsoleConstants::LOG_MESSAGE_ERROR);
    // The quad stays through later loads until renderObject() removes it on a success.
    showAssetNotReadyQuad();
    loadStatus_ = LoadStatusEnum::LOAD_FAILED;
    // The picture of an earlier load, if any, stays below the quad as the previous pair.
    rootObj_.reset();
    onAssetLoaded();
}

void WorldObjectRenderer::showAssetNotReadyQuad() {
    if (!notReadyQuad_) {
        notReadyQuad_ = std::make_shared<platform::gpu::Quad>(NOT_READY_QUAD_SIZE, NOT_READY_QUAD_SIZE,
                                                              NOT_READY_QUAD_COLOR);
    }
    addChild(notReadyQuad_);
}

void WorldObjectRenderer::onAssetLoaded() {
    // The initial -1 means no forced size. The size is applied once the tree or quad has been
    // added, and before the event, so listeners see the final dimensions.
    if (forcedWidth_ >= 0 && forcedHeight_ >= 0) {
        setWidth(forcedWidth_ * scaleFactor_);
        setHeight(forcedHeight_ * scaleFactor_);
    }
    dispatchEventWith(ASSET_LOADED);
}

// Only the current tree is reached: an earlier picture still shown during a reload, or after a
// failed one, is not touched. The same holds for resume() and the filter methods.
void WorldObjectRenderer::pause() {
    if (!rootObj_) {
        return;
    }
    rootObj_->iterate([](AssetObject& node) {
        if (auto* clip = dynamic_cast<AssetClip*>(&node)) {
            clip->stop();
        }
    });
}

void WorldObjectRenderer::resume() {
    if (!rootObj_) {
        return;
    }
    rootObj_->iterate([](AssetObject& node) {
        if (auto* clip = dynamic_cast<AssetClip*>(&node)) {
            clip->play(false, true);
        }
    });
}

void WorldObjectRenderer::addFilter() {
    if (rootObj_) {
        rootObj_->setFilter(std::make_shared<platform::gpu::GlowFilter>(0xFFFF00, 1, 8, 4, 0.5));
    }
}

void WorldObjectRenderer::removeFilter() {
    if (rootObj_) {
        rootObj_->setFilter(nullptr);
    }
}

platform::Rectangle WorldObjectRenderer::getBoundsWithCollision(const DisplayObject* container) const {
    platform::Rectangle own = getBounds(this);
    const platform::Rectangle there = getBounds(container);
    const double dx = std::trunc(there.x - own.x);
    const double dy = std::trunc(there.y - own.y);
    addCollisionBounds(own);
    own.x += dx;
    own.y += dy;
    return own;
}

void WorldObjectRenderer::addCollisionBounds(platform::Rectangle& rect) const {
    if (!rootObj_ || rootObj_->isDisposed()) {
        return;
    }
    auto grids = rootObj_->getCollisionDataBounds();
    if (!grids) {
        return;
    }
    // The grids are in the record's space, which is the tree's own space.
    const auto m = rootObj_->getTransformationMatrix(this);
    const auto a = m.transformPoint({grids->x, grids->y});
    const auto b = m.transformPoint({grids->x + grids->width, grids->y + grids->height});
    // A mirrored tree swaps the corners, hence min and abs: at x scale -1, a grid from 10 to 40
    // maps to -10 and -40, giving x = -40 and width 30.
    const platform::Rectangle mapped{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                     std::abs(b.y - a.y)};
    // An empty rect is replaced, not joined, so its position does not stretch the result.
    rect = rect.isEmpty() ? mapped : rect.unionWith(mapped);
}

WorldObjectRenderer::HitObject
WorldObjectRenderer::getGlobalPointContainer(const platform::Point& globalPoint) {
    if (!rootObj_ || rootObj_->isDisposed()) {
        return std::monostate{};
    }
    // Both tests below expect the point in the tree's space, not the stage's.
    const platform::Point local = rootObj_->globalToLocal(globalPoint);
    // Profiles are tried in name order; the first whose cell under the point is set answers.
    if (auto profile = rootObj_->getCollisonProfileObject(local)) {
        return *profile;
    }
    if (auto hit = rootObj_->hitTest(local, true)) {
        return hit;
    }
    return std::monostate{};
}

void WorldObjectRenderer::setPosition(double x, double y) {
    setX(x * scaleFactor_);
    setY(y * scaleFactor_);
}

// The exact size is used now, but only its whole part is kept for later loads: at factor 2, a
// width of 100.75 sets 201.5 here and 200 after the next load.
void WorldObjectRenderer::setDimensionsFromXML(double width, double height) {
    setWidth(width * scaleFactor_);
    setHeight(height * scaleFactor_);
    forcedWidth_ = static_cast<int>(std::trunc(width));
    forcedHeight_ = static_cast<int>(std::trunc(height));
}

std::shared_ptr<DisplayObject>
WorldObjectRenderer::getChildForName(const std::string& name, bool recursive,
                                     const DisplayObjectContainer* root) const {
    const DisplayObjectContainer* from = root != nullptr ? root : this;
    // All direct children are compared before any subtree is entered, so a direct child wins over
    // an equally named node deeper in an earlier sibling. Among direct children of the same name
    // the first in child order is returned.
    for (const auto& child : from->children()) {
        if (child->name() == name) {
            return child;
        }
    }
    if (!recursive) {
        return nullptr;
    }
    for (const auto& child : from->children()) {
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(child.get())) {
            if (auto found = getChildForName(name, true, container)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Without a tree the setting is only stored, and renderObject() applies it later. SMOOTHING_AUTO
// leaves images as they are, and any text other than the auto and on values turns smoothing off.
void WorldObjectRenderer::setSmoothingSetting(const std::string& setting) {
    smoothing_ = setting;
    if (setting == SMOOTHING_AUTO || !rootObj_) {
        return;
    }
    const bool on = setting == SMOOTHING_ON;
    forEachImage(*rootObj_, [on](platform::gpu::Image& image) {
        using platform::gpu::TextureSmoothing;
        if (!on) {
            image.setSmoothing(TextureSmoothing::None);
            return;
        }
        // Trilinear filtering blends between mip levels, so it is chosen only for a texture that
        // has them.
        const bool mips = image.texture() && image.texture()->mipMapping();
        image.setSmoothing(mips ? TextureSmoothing::Trilinear : TextureSmoothing::Bilinear);
    });
}

void WorldObjectRenderer::dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so that a loader callback or a nested dispose() arriving during the teardown
    // returns at once.
    disposed_ = true;
    addedToStage_.reset();
    removedFromStage_.reset();
    // The previous picture may already have left the display; dispose it either way.
    if (previousObj_) {
        previousObj_->dispose();
        previousObj_.reset();
    }
    rootObj_.reset();
    notReadyQuad_.reset();
    collisionBatch_.reset();
    // This drops the display children before the loaders below release the textures those children
    // draw with.
    Sprite::dispose();
    if (loader_) {
        loader_->dispose();
        loader_.reset();
    }
    if (oldLoader_) {
        oldLoader_->dispose();
        oldLoader_.reset();
    }
}

} // namespace vess::worldengine
