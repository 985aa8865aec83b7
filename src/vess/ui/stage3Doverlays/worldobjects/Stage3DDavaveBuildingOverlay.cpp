/*
 * Runs what the building badges share: placing the symbol, applying states, the bob, the helpers'
 * faces and a square picture. A state may come before the symbol; onStateChange stores it and
 * renderObject applies it after onSymbolArrived. Faces work alike: they are built at once but
 * attached only when there is a symbol to align with. The bob is a chain of tweens around restY_,
 * so moves go through setPosition, which stops the chain and restarts it at the new place. Picture
 * loads can answer late, so their callback first checks that the badge still wants the image.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DDavaveBuildingOverlay.h"

#include <cmath>

#include "assets/data/AssetObject.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/entities/IWorldObjectController.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/ui/stage3Doverlays/worldobjects/FacepileComponentBatch.h"
#include "vess/ui/stage3Doverlays/worldobjects/OverlayPictures.h"

namespace vess::ui::stage3Doverlays::worldobjects {

namespace {

constexpr double PICTURE_SIZE = 220;
constexpr double PICTURE_X = 21;
constexpr double PICTURE_Y = 20;

} // namespace

double Stage3DDavaveBuildingOverlay::contentScale() {
    return r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
}

bool Stage3DDavaveBuildingOverlay::slotsKnown() {
    return crafts::managers::CraftSlotManager::instance().isInited;
}

entities::IWorldObjectController*
Stage3DDavaveBuildingOverlay::controllerOf(entities::WorldObjectEntity* owner) {
    // Borrowed from the owner, which must not be null here; controllerAs makes that check.
    return owner->gameplayController().get();
}

Stage3DDavaveBuildingOverlay::Stage3DDavaveBuildingOverlay(ConstructionKey key,
                                                           entities::WorldObjectEntity* owner,
                                                           std::string kind, bool visitMode)
    : Stage3DBaseWorldObjectOverlay(key, owner), kind_(std::move(kind)), visitMode_(visitMode) {}

void Stage3DDavaveBuildingOverlay::setVisitMode(bool visit) {
    visitMode_ = visit;
    // Only the batch goes. The url list stays, but in visit mode touch() opens the building
    // whatever the list holds.
    if (visit) {
        disposeFacepileComponents();
    }
}

void Stage3DDavaveBuildingOverlay::renderObject(
    const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    Stage3DBaseWorldObjectOverlay::renderObject(rootRecord);
    if (isDisposed() || !rootObj()) {
        return;
    }
    const auto& root = rootObj();
    // Puts the symbol's bottom centre on the overlay's origin: a 200 x 300 symbol goes to (-100,
    // -300).
    root->setX(-root->width() / 2);
    root->setY(-root->height());
    // Faces that came before the symbol have no parent yet. They join after the symbol is placed,
    // because alignFacepile reads its position.
    if (batch_ && batch_->parent() != this) {
        addChild(batch_);
        alignFacepile();
    }
    touchEnabled_ = true;
    onSymbolArrived();
    // Has to follow onSymbolArrived, where members fetch the children that applyState uses.
    if (state_) {
        onStateChange(*state_);
    }
}

void Stage3DDavaveBuildingOverlay::onStateChange(const std::string& state) {
    // Stored before the checks, so a state that cannot be shown yet is kept for renderObject.
    state_ = state;
    if (!rootObj() || isDisposed() || !reactsToStates()) {
        return;
    }
    // Undoes the hiding of an earlier state, so applyState only has to hide.
    rootObj()->setVisible(true);
    resetTween();
    applyState(state);
}

Stage3DDavaveBuildingOverlay::TouchAnswer Stage3DDavaveBuildingOverlay::touch() {
    if (!touchEnabled_ || isDisposed()) {
        return TouchAnswer::Ignored;
    }
    if (pictures_ && batch_ && !visitMode_) {
        // Without the list the next tap opens the building. The batch stays, since its animation
        // still has to run.
        pictures_.reset();
        batch_->animateFacepiles();
        return TouchAnswer::FacepileCleared;
    }
    return TouchAnswer::Open;
}

// --- facepiles -------------------------------------------------------------------------------

void Stage3DDavaveBuildingOverlay::refreshFacepileData(const std::vector<std::string>& pictureUrls) {
    // The old batch goes first, so an empty list also clears faces already on screen.
    disposeFacepileComponents();
    if (pictureUrls.empty()) {
        pictures_.reset();
        return;
    }
    pictures_ = pictureUrls;
    if (!visitMode_) {
        addFacepileComponents();
    }
}

void Stage3DDavaveBuildingOverlay::addFacepileComponents() {
    if (!pictures_) {
        return;
    }
    batch_ = std::make_shared<FacepileComponentBatch>(*pictures_);
    if (rootObj()) {
        addChild(batch_);
        alignFacepile();
    }
}

void Stage3DDavaveBuildingOverlay::disposeFacepileComponents() {
    // Dropped even when there is no batch, which ends any wait for a ready event.
    batchReady_ = platform::ScopedListener();
    if (!batch_) {
        return;
    }
    if (batch_->parent() == this) {
        removeChild(batch_.get());
    }
    batch_->disposeFacepiles();
    batch_->dispose();
    batch_.reset();
}

void Stage3DDavaveBuildingOverlay::alignFacepile() {
    if (!batch_ || !rootObj()) {
        return;
    }
    if (batch_->checkIfReady()) {
        batchReady_ = platform::ScopedListener();
        const auto& root = rootObj();
        const double n = static_cast<double>(batch_->count());
        // Centres the faces on the symbol: with the symbol at x -100 and 200 wide, faces 80 wide
        // go to -100 + 60 = -40. The height also shifts by one FACE_PILE_OFFSET for each counted
        // face.
        batch_->setX(root->x() + (root->width() - batch_->width()) / 2);
        batch_->setY(FACEPILE_Y_OFFSET * contentScale() + root->y() -
                     n * FacepileComponentBatch::FACE_PILE_OFFSET * batch_->uiScale());
        return;
    }
    if (!batchReady_.active()) {
        // Any pile's event: the check above is against this overlay's own pile.
        batchReady_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            FacepileComponentBatch::FACEPILE_COMPONENT_BATCH_READY,
            [this](platform::Event&) { alignFacepile(); });
    }
}

// --- showing ---------------------------------------------------------------------------------

void Stage3DDavaveBuildingOverlay::setOverlaysVisibility(bool visible) {
    // Remembered so that a later setVisible(true) cannot show the badge before this is called with
    // true.
    forceHide_ = !visible;
    Stage3DBaseWorldObjectOverlay::setVisible(visible);
}

void Stage3DDavaveBuildingOverlay::setVisible(bool visible) {
    Stage3DBaseWorldObjectOverlay::setVisible(visible && !forceHide_);
}

void Stage3DDavaveBuildingOverlay::setPosition(double x, double y) {
    // Read first because removeTween clears the flag. The tween must also stop before the move, or
    // the old rest height would overwrite the new y.
    const bool wasBobbing = bobbing_;
    removeTween();
    Stage3DBaseWorldObjectOverlay::setPosition(x, y);
    if (restY_ >= 0) {
        restY_ = y;
    }
    if (wasBobbing) {
        resetTween();
    }
}

void Stage3DDavaveBuildingOverlay::onStage() {
    if (restY_ < 0) {
        restY_ = y();
    }
    resetTween();
}

void Stage3DDavaveBuildingOverlay::onStageLost() {
    removeTween();
}

// --- bob -------------------------------------------------------------------------------------

void Stage3DDavaveBuildingOverlay::resetTween() {
    removeTween();
    // Off stage there is no juggler to advance a tween; onStage calls this again.
    auto* gpuStage = dynamic_cast<platform::gpu::Stage*>(stage());
    if (gpuStage == nullptr) {
        return;
    }
    bobbing_ = true;
    // A rest first: a tween that changes nothing.
    bob_ = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), BOB_TIME,
                                                  platform::gpu::Transitions::LINEAR);
    bob_->setOnComplete([this] { bobStep(); });
    gpuStage->juggler().add(bob_);
}

void Stage3DDavaveBuildingOverlay::bobStep() {
    auto* gpuStage = dynamic_cast<platform::gpu::Stage*>(stage());
    if (gpuStage == nullptr || isDisposed()) {
        bobbing_ = false;
        bob_.reset();
        return;
    }
    // With restY_ at 300 the badge goes up to 250, then back to 300, half a second each way.
    // removeTween clears the flag, so a fresh bob starts upwards.
    bobUp_ = !bobUp_;
    auto* self = this;
    bob_ = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), BOB_TIME,
                                                  platform::gpu::Transitions::LINEAR);
    bob_->animate(
        "y", [self] { return self->y(); }, [self](double v) { self->setY(v); },
        bobUp_ ? restY_ - BOB_HEIGHT : restY_);
    bob_->setOnComplete([this] { bobStep(); });
    gpuStage->juggler().add(bob_);
}

void Stage3DDavaveBuildingOverlay::removeTween() {
    if (bob_) {
        // Cleared before stopping, so that stop() cannot lead into bobStep and start another
        // tween.
        bob_->setOnComplete(nullptr);
        bob_->stop();
        bob_.reset();
    }
    if (bobbing_ && restY_ >= 0) {
        setY(restY_);
    }
    bobbing_ = false;
    bobUp_ = false;
}

// --- pictures --------------------------------------------------------------------------------

void Stage3DDavaveBuildingOverlay::showSquarePicture(const std::string& url) {
    // With requests 4 and 5 both pending, only the answer to 5 is used, whichever comes first.
    const auto request = ++pictureRequest_;
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    OverlayPictures::load(url, [weak, request](const std::shared_ptr<platform::gpu::Image>& image) {
        auto self = std::static_pointer_cast<Stage3DDavaveBuildingOverlay>(weak.lock());
        if (!self || self->isDisposed() || !self->rootObj() || request != self->pictureRequest_) {
            return;
        }
        // Each entry into the state brings the picture again: it replaces the one shown.
        self->clearSquarePicture();
        const double c = contentScale();
        const auto& root = self->rootObj();
        // Measured in the symbol's own coordinates, as the image becomes its child: at a scale of
        // 2 it is 440 square at (42, 40).
        image->setWidth(PICTURE_SIZE * c);
        image->setHeight(PICTURE_SIZE * c);
        image->setX(PICTURE_X * c);
        image->setY(PICTURE_Y * c);
        root->addChild(image);
        self->picture_ = image;
    });
}

void Stage3DDavaveBuildingOverlay::clearSquarePicture() {
    if (!picture_) {
        return;
    }
    if (auto* parent = picture_->parent()) {
        parent->removeChild(picture_.get());
    }
    picture_->dispose();
    picture_.reset();
}

void Stage3DDavaveBuildingOverlay::dispose() {
    if (isDisposed()) {
        return;
    }
    // Done before the base is torn down, while the overlay can still be moved and its children
    // detached.
    removeTween();
    disposeFacepileComponents();
    clearSquarePicture();
    touchEnabled_ = false;
    Stage3DBaseWorldObjectOverlay::dispose();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
