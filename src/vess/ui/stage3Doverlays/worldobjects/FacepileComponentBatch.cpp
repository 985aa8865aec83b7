/*
 * Builds a diagonal pile of faces, counts their pictures in and sends the faces flying apart. The
 * constructor counts faces that are already loaded and listens to the others, which reach the same
 * count through onFaceLoaded. The ready event goes out when the count meets the number of faces.
 * That can happen inside the constructor, before the caller holds the pile, so checkIfReady
 * answers whoever comes late.
 */
#include "vess/ui/stage3Doverlays/worldobjects/FacepileComponentBatch.h"

#include <cmath>

#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/ui/stage3Doverlays/worldobjects/FacepileComponent.h"

namespace vess::ui::stage3Doverlays::worldobjects {

FacepileComponentBatch::FacepileComponentBatch(std::vector<std::string> pictureUrls)
    : pictureUrls_(std::move(pictureUrls)) {
    setTouchable(false);
    // The factor is cut to a whole number of at least 1: 2.7 gives 2, while 0.5 gives 0 and then
    // 1, since a scale of 0 would rest every face on one spot.
    scale_ =
        static_cast<int>(std::trunc(r51core::managers::DeviceConfigManager::instance().getUIScaleFactor()));
    if (scale_ < 1) {
        scale_ = 1;
    }
    for (std::size_t i = 0; i < pictureUrls_.size(); ++i) {
        auto face = FacepileComponent::make(pictureUrls_[i]);
        const auto rest = restOf(i);
        face->setX(rest.x);
        face->setY(rest.y);
        addChild(face);
        faces_.push_back(face);
    }
    // Listened to after every face exists: a face served at once counts too.
    for (const auto& face : faces_) {
        if (face->imageLoaded()) {
            ++loadedCount_;
        } else {
            loaded_.push_back(face->addEventListener(FacepileComponent::FACEPILE_IMAGE_LOADED,
                                                     [this](platform::Event&) { onFaceLoaded(); }));
        }
    }
    // An empty pile sends no event, though checkIfReady is true for it (0 >= 0).
    if (!faces_.empty() && loadedCount_ == faces_.size()) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            platform::Event(FACEPILE_COMPONENT_BATCH_READY));
    }
}

FacepileComponentBatch::~FacepileComponentBatch() {
    // The listeners capture a bare `this`, so they go before the members they count with.
    loaded_.clear();
}

platform::Point FacepileComponentBatch::restOf(std::size_t i) const {
    const double step = static_cast<double>(i) * FACE_PILE_OFFSET * scale_;
    return {step, step};
}

platform::Point FacepileComponentBatch::endOf(std::size_t i, std::size_t n, double depth) const {
    // For n = 5, m is 2 and the faces end at x = -500, -250, 0, 250 and 500.
    const std::size_t m = n / 2;
    const double di = static_cast<double>(i);
    const double y = depth + di * FACE_PILE_OFFSET * scale_;
    if (i < m) {
        return {-static_cast<double>(m - i) * FACE_PILE_TWEEN_X_OFFSET, y};
    }
    return {static_cast<double>(i - m) * FACE_PILE_TWEEN_X_OFFSET, y};
}

platform::Point FacepileComponentBatch::sideOf(std::size_t i, std::size_t n, double depth) const {
    const auto end = endOf(i, n, depth);
    // The side point lies 50 further out than the end and halfway down: for face 0 of 2 at scale 1
    // and depth 636, the end is (-250, 636) and the side (-300, 318).
    const double dx =
        i < n / 2 ? -FACE_PILE_TWEEN_INTERMEDIATE_X_OFFSET : FACE_PILE_TWEEN_INTERMEDIATE_X_OFFSET;
    return {end.x + dx, (restOf(i).y + end.y) / 2};
}

bool FacepileComponentBatch::checkIfReady() const {
    return loadedCount_ >= faces_.size();
}

void FacepileComponentBatch::onFaceLoaded() {
    ++loadedCount_;
    if (loadedCount_ == faces_.size()) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            platform::Event(FACEPILE_COMPONENT_BATCH_READY));
    }
}

void FacepileComponentBatch::animateFacepiles() {
    const std::size_t n = faces_.size();
    // The depth grows with each call: two faces at scale 1 take it from 600 to 636, then to 672.
    depth_ += static_cast<double>(n) * FACE_PILE_OFFSET * scale_;
    for (std::size_t i = 0; i < n; ++i) {
        const auto rest = restOf(i);
        const auto end = endOf(i, n, depth_);
        const auto side = sideOf(i, n, depth_);
        // Relative to the face's rest: where the face itself goes, in the pile's coordinates.
        faces_[i]->animateFacepile(rest, {side.x - rest.x, side.y - rest.y},
                                   {end.x - rest.x, end.y - rest.y});
    }
}

void FacepileComponentBatch::disposeFacepiles() {
    loaded_.clear();
    for (const auto& face : faces_) {
        // A face may have left the pile after its flight, so only those still in it are removed.
        if (face->parent() == this) {
            removeChild(face.get());
        }
        face->dispose();
    }
    faces_.clear();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
