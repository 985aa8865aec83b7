#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace platform::gpu {
class Animatable;
class Image;
} // namespace platform::gpu

namespace vess::ui::stage3Doverlays::worldobjects {

// One friend's face in a facepile: the "facePileHolder" symbol with the picture fitted exactly to
// its "holder". "facepile_image_loaded" goes out on the face when the picture is in; a face whose
// picture address is empty, refused or fails still counts as loaded, so its pile is announced.
class FacepileComponent final : public worldengine::WorldObjectRenderer {
public:
    static constexpr const char* FACEPILE_IMAGE_LOADED = "facepile_image_loaded";
    static constexpr double FLIGHT_TIME = 1;
    static constexpr double RETAIN_TIME = 3;

    FacepileComponent(ConstructionKey key, std::string pictureUrl);
    // Made and asking for its symbol.
    [[nodiscard]] static std::shared_ptr<FacepileComponent> make(std::string pictureUrl);

    [[nodiscard]] const std::string& pictureUrl() const { return pictureUrl_; }
    [[nodiscard]] bool imageLoaded() const { return loaded_; }
    // Flies to `end` through `side` (in the pile's coordinates), then leaves the pile 3 s later.
    void animateFacepile(const platform::Point& start, const platform::Point& side,
                         const platform::Point& end);

    void dispose() override;

protected:
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;

private:
    void announceLoaded();

    std::string pictureUrl_;
    std::shared_ptr<platform::gpu::Image> image_;
    std::shared_ptr<platform::gpu::Animatable> retain_;
    bool loaded_ = false;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
