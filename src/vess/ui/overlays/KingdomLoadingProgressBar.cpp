/*
 * Shows how much of a watched list of assets has been downloaded. The clip's parts are picked up
 * when the bar's own asset arrives; after that, attaching a list puts the clip on the stage, still
 * hidden, and starts a one-shot timer. The timer compares catalogue sizes with the bytes present
 * and, if enough is missing, reveals the clip and follows its frames. The optional list doubles as
 * a switch: removal empties it, and a timer still pending then finds nothing to do.
 */
#include "vess/ui/overlays/KingdomLoadingProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsDescriptorManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/assets/loading/AssetsStorage.h"
#include "r51core/assets/loading/bulkloader/BulkLoader.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::ui::overlays {

namespace {

// True only while makeInstance() is creating the object, which is how the constructor tells its
// caller. Both exits clear it, or a throw would leave the guard open.
bool constructing = false;
constexpr double BYTES_PER_MB = 1048576;

} // namespace

std::shared_ptr<KingdomLoadingProgressBar> KingdomLoadingProgressBar::makeInstance(Token) {
    constructing = true;
    try {
        auto made = create<KingdomLoadingProgressBar>();
        constructing = false;
        return made;
    } catch (...) {
        constructing = false;
        throw;
    }
}

void KingdomLoadingProgressBar::resetInstance() {
    if (auto gone = release()) {
        gone->dispose();
    }
}

KingdomLoadingProgressBar::KingdomLoadingProgressBar(ConstructionKey key) : UIComponentSprite(key) {
    if (!constructing) {
        throw platform::Error(
            "KingdomLoadingProgressBar is a singleton: use KingdomLoadingProgressBar::instance()");
    }
}

void KingdomLoadingProgressBar::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::loadingBar());
}

void KingdomLoadingProgressBar::onAssetsArrived() {
    auto clip = getClipAsset(datatypes::VessAssetDescriptorEnum::loadingBar(), nullptr, false);
    if (!clip) {
        return;
    }
    backgroundBar_ = clip->getChildByName("backgroundBar");
    progress_ = clip->getChildByName("progress");
    if (!backgroundBar_ || !progress_) {
        throw platform::Error("loadingBar lacks its \"backgroundBar\" or \"progress\" child");
    }
    percentText_ = GameText::createFromChild(clip.get(), "percentText");
    progressStartX_ = progress_->x();
    // Set last: a clip that lacks a part throws before this, so bar_ stays null and
    // attachProgressBarToStage() keeps refusing.
    bar_ = clip;
}

// Catalogue sizes are in KB, so callers multiply by 1024 before comparing with loadedBytes(). The
// sum is 0 when nothing is watched.
double KingdomLoadingProgressBar::totalKB() const {
    double total = 0;
    if (watched_) {
        const auto& catalog = r51core::assets::AssetsCatalog::instance();
        for (const auto& id : *watched_) {
            total += catalog.getAssetSize(id);
        }
    }
    return total;
}

// Per id: a stored or memory-held asset counts whole; else the first "solo" item of that id
// counts its bytes so far; else nothing.
double KingdomLoadingProgressBar::loadedBytes() const {
    if (!watched_) {
        return 0;
    }
    auto& loader = r51core::assets::AssetsLoaderManager::instance();
    const auto& catalog = r51core::assets::AssetsCatalog::instance();
    auto solo = loader.getLoader(std::string("solo"));
    double loaded = 0;
    for (const auto& id : *watched_) {
        auto ad = r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(id);
        if (r51core::assets::AssetsStorage::isCached(*ad) || loader.contentIsCached(*ad)) {
            loaded += static_cast<double>(catalog.getAssetSize(id)) * 1024;
            continue;
        }
        if (solo) {
            for (const auto& item : solo->items()) {
                if (item && item->id() == id) {
                    loaded += item->bytesLoaded();
                    // Only the first match counts, so an id queued twice is not added twice.
                    break;
                }
            }
        }
    }
    return loaded;
}

void KingdomLoadingProgressBar::attachProgressBarToStage(const std::vector<std::string>& list) {
    auto* stage = r51core::device::StageReference::stage();
    if (!bar_ || active_ || isDisposed() || stage == nullptr) {
        return;
    }
    watched_ = list;
    active_ = true;
    bar_->setVisible(false);
    stage->addChild(bar_);
    // removeProgressBar() leaves its timer pending. Without this, a timer from the previous list
    // could fire early for the new one.
    cancelArming();
    arming_ = platform::MainLoop::instance().callAfter(ARMING_DELAY_MS, [this] {
        arming_.reset();
        onArmingTimer();
    });
    r51core::ui::Align::alignToClip(bar_.get(), stage, r51core::ui::Align::CENTER_ALL);
    // Replaces the x from alignToClip(): the background bar's width is what gets centred, not the
    // whole clip's. The y from the alignment is kept and moved down by 100 scaled units.
    bar_->setX((stage->width() - backgroundBar_->width()) / 2);
    bar_->setY(bar_->y() + 100 * r51core::managers::DeviceConfigManager::instance().getUIScaleFactor());
    frameCounter_ = 0;
}

void KingdomLoadingProgressBar::onArmingTimer() {
    if (!watched_) {
        return;
    }
    // With 5000 KB listed and 4500 KB present, 500 * 1024 / 1048576 is about 0.49 MB, so the bar
    // stays hidden. It still counts as active until removeProgressBar().
    const double remainingMB = (totalKB() * 1024 - loadedBytes()) / BYTES_PER_MB;
    if (remainingMB <= 1) {
        return;
    }
    bar_->setVisible(true);
    frameHook_.remove();
    frameHook_ =
        bar_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

void KingdomLoadingProgressBar::onFrame() {
    if (++frameCounter_ % FRAMES_PER_UPDATE == 0) {
        update();
    }
}

void KingdomLoadingProgressBar::update() {
    const double total = totalKB() * 1024;
    // An empty or zero-sized list counts as complete, which also avoids dividing by zero. The cap
    // holds if more bytes arrive than the catalogue states.
    const double fraction = total > 0 ? std::min(1.0, loadedBytes() / total) : 1.0;
    const double scale = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    // Computed from the stored start, not the current x, so updates do not add up. Half done at UI
    // scale 2 gives start + 0.5 * 164 * 2 = start + 164.
    progress_->setX(progressStartX_ + fraction * PROGRESS_BAR_WIDTH * scale);
    // Truncated, so 99.9 shows as 99 and the "one_moment" text waits for a fraction of 1.
    const int percent = static_cast<int>(std::trunc(fraction * 100));
    auto& i18n = r51core::managers::I18nManager::instance();
    std::string text;
    if (percent < 100) {
        text = i18n.getTextByKeyAndGroup("loading_text", "generic");
        const std::string token = "%percentage%";
        if (auto at = text.find(token); at != std::string::npos) {
            text.replace(at, token.size(), std::to_string(percent));
        }
        text += "%";
    } else {
        text = i18n.getTextByKeyAndGroup("one_moment", "generic");
    }
    if (percentText_) {
        percentText_->setText(text);
    }
}

void KingdomLoadingProgressBar::cancelArming() {
    if (arming_) {
        platform::MainLoop::instance().cancel(*arming_);
        arming_.reset();
    }
}

// The list and the flag are cleared even when the clip never arrived. The clip itself is kept, so
// another list can be attached later.
void KingdomLoadingProgressBar::removeProgressBar() {
    watched_.reset();
    active_ = false;
    if (!bar_) {
        return;
    }
    frameHook_.remove();
    if (auto* parent = bar_->parent()) {
        parent->removeChild(bar_.get());
    }
}

void KingdomLoadingProgressBar::dispose() {
    // Neither the arming timer nor a frame may reach a disposed bar.
    cancelArming();
    removeProgressBar();
    UIComponentSprite::dispose();
}

} // namespace vess::ui::overlays
