#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace assets::data {
class AssetClip;
}
namespace platform::gpu {
class TextField;
}

namespace vess::entities::entityTypes::structures {

// The banner that tells the player a building's scenes now cost less energy: the banner clip
// with the rule's amount and a formatted line, played once; its end runs the on-close callback.
// The caller takes it off the stage and disposes it.
class EnergyReqReductionAnimation final : public worldengine::WorldObjectRenderer {
public:
    static constexpr const char* BANNER = "energy_reduction_banner";
    static constexpr const char* AMOUNT_BOX = "energy_reduction_amount";
    static constexpr const char* SCENE_BOX = "scene_name";
    static constexpr double AMOUNT_FONT_SIZE = 80;
    static constexpr double LINE_FONT_SIZE = 45;

    EnergyReqReductionAnimation(ConstructionKey key, std::function<void()> onClose,
                                std::string buildingName = " ");
    // Made and loading.
    [[nodiscard]] static std::shared_ptr<EnergyReqReductionAnimation> make(std::function<void()> onClose,
                                                                           std::string buildingName = " ");

    [[nodiscard]] const std::shared_ptr<assets::data::AssetClip>& animation() const { return _animation; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::TextField>& amountField() const { return amount_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::TextField>& lineField() const { return line_; }
    [[nodiscard]] const std::string& buildingName() const { return _buildingName; }

    void dispose() override;

protected:
    void onAssetLoaded() override;

private:
    void onComplete();

    std::function<void()> onClose;
    std::shared_ptr<assets::data::AssetClip> _animation;
    std::string _buildingName;
    std::shared_ptr<platform::gpu::TextField> amount_;
    std::shared_ptr<platform::gpu::TextField> line_;
    platform::ScopedListener complete_;
};

} // namespace vess::entities::entityTypes::structures
