#pragma once

#include <memory>
#include <string>

#include "vess/worldengine/WorldObjectRenderer.h"

namespace platform::gpu {
class TextField;
}

namespace vess::entities::entityTypes::islands {

// An island's localised name on the world map: the banner symbol with the name over it, centred
// on the renderer's position, sized by the content scale factor once at construction.
class IslandNameRenderer final : public worldengine::WorldObjectRenderer {
public:
    static constexpr double TEXT_FIELD_WIDTH = 170;
    static constexpr double TEXT_FIELD_HEIGHT = 26;
    static constexpr int DEFAULT_FONT_SIZE = 13;
    static constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;

    IslandNameRenderer(ConstructionKey key, std::string islandName);
    // Made and loading the banner.
    [[nodiscard]] static std::shared_ptr<IslandNameRenderer> make(std::string islandName);

    [[nodiscard]] const std::shared_ptr<platform::gpu::TextField>& nameField() const {
        return _i18nNameField;
    }
    [[nodiscard]] double textFieldWidth() const { return _textFieldWidth; }
    [[nodiscard]] double textFieldHeight() const { return _textFieldHeight; }
    [[nodiscard]] int defaultFontSize() const { return _defaultFontSize; }

    void dispose() override;

protected:
    void onAssetLoaded() override;

private:
    double _textFieldWidth;
    double _textFieldHeight;
    int _defaultFontSize;
    std::shared_ptr<platform::gpu::TextField> _i18nNameField;
};

} // namespace vess::entities::entityTypes::islands
