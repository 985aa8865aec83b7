/*
 * Puts a playing spinner into a container of the caller's choice: the shared large clip once its
 * asset is there, otherwise a small one made on the spot. The large clip is kept stopped in large_
 * until showLoaderOn() starts it and adds it to the target; removeLoader() and removeFromStage()
 * stop it again. As there is one large clip for all callers, its playing state marks it as taken,
 * and a further request gets it back untouched. Small clips are not kept here, so a caller needs
 * the returned pointer to remove its own.
 */
#include "vess/ui/overlays/WorldLoadingScreen.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/utils/PackagedClips.h"

namespace vess::ui::overlays {

namespace {

// True only while makeInstance() runs; the constructor throws when it finds it false.
bool constructing = false;

void stopAll(platform::DisplayObject& object) {
    if (auto* clip = dynamic_cast<platform::MovieClip*>(&object)) {
        clip->stop();
    }
    // Not an else branch: a clip can hold further clips, so its children are visited as well.
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            stopAll(*child);
        }
    }
}

} // namespace

std::shared_ptr<WorldLoadingScreen> WorldLoadingScreen::makeInstance(Token) {
    constructing = true;
    try {
        auto made = create<WorldLoadingScreen>();
        constructing = false;
        return made;
    } catch (...) {
        // Cleared on failure too, or a later direct construction would pass the constructor's
        // check.
        constructing = false;
        throw;
    }
}

void WorldLoadingScreen::resetInstance() {
    if (auto gone = release()) {
        gone->dispose();
    }
}

WorldLoadingScreen::WorldLoadingScreen(ConstructionKey key) : UIComponentSprite(key) {
    if (!constructing) {
        throw platform::Error("WorldLoadingScreen is a singleton: use WorldLoadingScreen::instance()");
    }
}

void WorldLoadingScreen::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::LOADING_SYMBOL());
}

void WorldLoadingScreen::onAssetsArrived() {
    large_ = getClipAsset(datatypes::VessAssetDescriptorEnum::LOADING_SYMBOL(), nullptr, false);
    // large_ then stays empty: showLoaderOn() falls back to small spinners and the stage methods
    // do nothing.
    if (!large_) {
        return;
    }
    // Every clip inside it stands still until a caller shows it.
    stopAll(*large_);
    addChild(large_);
}

std::shared_ptr<platform::MovieClip> WorldLoadingScreen::makeSmallSpinner() {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    const bool twice = device.getIsRunningInRetina() || device.getUIScaleFactor() == 2;
    std::string why;
    const std::string file = std::string(SMALL_SPINNER_FOLDER) + (twice ? "2x" : "1x") + "/MiniLoader.clip";
    if (auto packaged = PackagedClips::make(file, SMALL_SPINNER_NAME, why)) {
        packaged->setName(SMALL_SPINNER_NAME);
        return packaged;
    }
    // A package without it still gets spinners: drawn here, without the turning dot.
    static bool logged = false;
    // Only the message is limited to once per process. Each later call still tries the packaged
    // file first and then draws without logging.
    if (!logged) {
        logged = true;
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "WorldLoadingScreen",
                                   "small spinner " + file + " cannot be read (" + why +
                                       "); drawn ones stand in",
                                   "makeSmallSpinner");
    }
    const double size = twice ? 48 : 24;
    // Eight frames, the ring's lit dot one step further in each.
    std::vector<platform::MovieClip::Frame> frames(8);
    auto clip = std::make_shared<platform::MovieClip>(frames);
    clip->setName(SMALL_SPINNER_NAME);
    auto ring = std::make_shared<platform::Shape>();
    auto* g = ring->graphics();
    const double r = size / 2;
    const double dot = size / 10;
    // The dots stand 45 degrees apart, their alpha rising from 0.3 at i = 0 to 1 at i = 7. For
    // size 24, r is 12 and dot is 2.4, so the centres lie 9.6 from the middle and the outer edges
    // just reach the 24-unit box.
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4;
        g->beginFill(0xFFFFFF, 0.3 + 0.7 * (i / 7.0));
        g->drawCircle(r + (r - dot) * std::cos(a), r + (r - dot) * std::sin(a), dot);
        g->endFill();
    }
    clip->addChild(ring);
    return clip;
}

std::shared_ptr<platform::MovieClip>
WorldLoadingScreen::showLoaderOn(platform::DisplayObjectContainer& target, double scale, bool align,
                                 const platform::DisplayObject* alignClip, bool useSimpleVersion) {
    std::shared_ptr<platform::MovieClip> clip;
    // The simple version does not call instance(), so asking for it neither creates the singleton
    // nor requests its asset.
    if (!useSimpleVersion) {
        clip = instance().large_;
    }
    if (!clip) {
        clip = makeSmallSpinner();
    } else if (clip->isPlaying()) {
        // Only the large spinner can get here, and it may be sitting in a container other than
        // `target`.
        return clip;
    }
    clip->play();
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    target.addChild(clip);
    if (align) {
        r51core::ui::Align::alignToClip(clip.get(), alignClip != nullptr ? alignClip : &target,
                                        r51core::ui::Align::CENTER_ALL);
    }
    return clip;
}

std::shared_ptr<platform::MovieClip>
WorldLoadingScreen::showSimpleLoaderOn(platform::DisplayObjectContainer& target, double scale, bool align,
                                       const platform::DisplayObject* alignClip) {
    return showLoaderOn(target, scale, align, alignClip, true);
}

void WorldLoadingScreen::removeLoader(const std::shared_ptr<platform::DisplayObject>& loader) {
    if (!loader) {
        return;
    }
    // Stopping matters beyond the looks: a large spinner removed while playing would still count
    // as taken, and the next showLoaderOn() would return it without adding it anywhere.
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(loader)) {
        clip->stop();
    }
    if (auto* parent = loader->parent()) {
        parent->removeChild(loader.get());
    }
}

void WorldLoadingScreen::attachToStage(double, double) {
    auto* stage = r51core::device::StageReference::stage();
    if (!large_ || stage == nullptr) {
        return;
    }
    // Read before showLoaderOn(), which starts the clip. If it was already playing, it stays where
    // another caller put it and must not be moved.
    const bool wasPlaying = large_->isPlaying();
    showLoaderOn(*stage, 1, false);
    // Centred on the screen: the stage's own bounds are those of what it holds, which is the
    // spinner alone while nothing else is up.
    if (!wasPlaying) {
        r51core::ui::Align::alignTo(large_.get(),
                                    platform::Rectangle(0, 0, stage->stageWidth(), stage->stageHeight()),
                                    r51core::ui::Align::CENTER_ALL);
    }
}

void WorldLoadingScreen::removeFromStage() {
    if (!large_) {
        return;
    }
    large_->stop();
    // A large spinner held by a widget is stopped but left in place. The null check covers a
    // missing stage, where a clip without a parent would compare equal.
    if (large_->parent() == r51core::device::StageReference::stage() && large_->parent() != nullptr) {
        large_->parent()->removeChild(large_.get());
    }
}

} // namespace vess::ui::overlays
