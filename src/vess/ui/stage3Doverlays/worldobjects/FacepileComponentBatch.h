#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/gpu/Sprite.h"

namespace vess::ui::stage3Doverlays::worldobjects {

class FacepileComponent;

// The faces of the friends who helped at a hub building, stacked diagonally (right and down by
// 18 points x the UI scale each). When every face has its picture, "facepile_component_batch_ready"
// goes out on the global bus, an event without identity: whoever waits for a pile checks its own.
class FacepileComponentBatch final : public platform::gpu::Sprite {
public:
    static constexpr const char* FACEPILE_COMPONENT_BATCH_READY = "facepile_component_batch_ready";
    static constexpr double FACE_PILE_OFFSET = 18;
    static constexpr double FACE_PILE_TWEEN_X_OFFSET = 250;
    static constexpr double FACE_PILE_TWEEN_INTERMEDIATE_X_OFFSET = 50;
    static constexpr double FLY_AWAY_DEPTH = 600;

    // Creates one face per address at once.
    explicit FacepileComponentBatch(std::vector<std::string> pictureUrls);
    ~FacepileComponentBatch() override;

    [[nodiscard]] bool checkIfReady() const;
    // The faces fly away: the first half to the left, the rest to the right, each deeper.
    void animateFacepiles();
    void disposeFacepiles();

    [[nodiscard]] const std::vector<std::shared_ptr<FacepileComponent>>& faces() const { return faces_; }
    [[nodiscard]] std::size_t count() const { return pictureUrls_.size(); }
    [[nodiscard]] int uiScale() const { return scale_; }
    [[nodiscard]] double flyAwayDepth() const { return depth_; }
    // Where face i of n rests, and where its flight ends (both in the pile's coordinates).
    [[nodiscard]] platform::Point restOf(std::size_t i) const;
    [[nodiscard]] platform::Point endOf(std::size_t i, std::size_t n, double depth) const;
    [[nodiscard]] platform::Point sideOf(std::size_t i, std::size_t n, double depth) const;

private:
    void onFaceLoaded();

    std::vector<std::string> pictureUrls_;
    std::vector<std::shared_ptr<FacepileComponent>> faces_;
    std::vector<platform::ScopedListener> loaded_;
    std::size_t loadedCount_ = 0;
    int scale_ = 1;
    double depth_ = FLY_AWAY_DEPTH;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
