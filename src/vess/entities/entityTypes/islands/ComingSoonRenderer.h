#pragma once

#include <memory>

#include "vess/worldengine/WorldObjectRenderer.h"

namespace platform::gpu {
class TextField;
}

namespace vess::entities::entityTypes::islands {

// The world map's coming-soon banner: its art, with the localised banner text laid over the
// art's "comingSoonText" box (found at any depth) the first time the art arrives.
class ComingSoonRenderer final : public worldengine::WorldObjectRenderer {
public:
    static constexpr const char* PATH = "$CATALOG$/assets/symbols/ComingSoon_v2/$OS$/$SCALE$/";
    static constexpr const char* TEXT_BOX = "comingSoonText";
    static constexpr const char* MISSING_BOX_ERROR =
        "[ComingSoonRenderer] Could not find 'comingSoonText' instance.";
    static constexpr int DEFAULT_FONT_SIZE = 13;

    explicit ComingSoonRenderer(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<platform::gpu::TextField>& textField() const {
        return _localizedTextField;
    }
    [[nodiscard]] int defaultFontSize() const { return _defaultFontSize; }
    void dispose() override;

protected:
    void onAssetLoaded() override;

private:
    int _defaultFontSize = DEFAULT_FONT_SIZE;
    std::shared_ptr<platform::gpu::TextField> _localizedTextField;
};

} // namespace vess::entities::entityTypes::islands
