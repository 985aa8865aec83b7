/*
 * Creates the name text in the constructor, so it exists before any banner art arrives, and then
 * lets make start the banner load. When the load ends, onAssetLoaded restores the drawing order
 * and the base class finishes. The text is a shared member, which dispose detaches and releases
 * before the base class's own disposal.
 */
#include "vess/entities/entityTypes/islands/IslandNameRenderer.h"

#include <cmath>

#include "platform/gpu/TextField.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameTextGPU.h"

namespace vess::entities::entityTypes::islands {

IslandNameRenderer::IslandNameRenderer(ConstructionKey key, std::string islandName)
    : WorldObjectRenderer(key) {
    const double scale = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
    _textFieldWidth = TEXT_FIELD_WIDTH * scale;
    _textFieldHeight = TEXT_FIELD_HEIGHT * scale;
    // The fraction is cut, not rounded: at scale 1.5 the field is 255 by 39 and the font size is
    // 19, from 19.5.
    _defaultFontSize = static_cast<int>(std::trunc(DEFAULT_FONT_SIZE * scale));
    setTouchable(false);
    _i18nNameField = std::make_shared<platform::gpu::TextField>(
        _textFieldWidth, _textFieldHeight, std::move(islandName),
        datatypes::FontFamilyEnum::getLocaleCompatibleFont(), _defaultFontSize, TEXT_COLOR);
    ui::GameTextGPU::shrinkTextSizeToWidth(*_i18nNameField, _textFieldWidth);
    _i18nNameField->setHAlign("center");
    _i18nNameField->setVAlign("center");
    // Half the size to the left and up puts the field's middle at the renderer's origin: a width
    // of 255 gives x = -127.5.
    _i18nNameField->setX(-_textFieldWidth / 2);
    _i18nNameField->setY(-_textFieldHeight / 2);
    addChild(_i18nNameField);
}

std::shared_ptr<IslandNameRenderer> IslandNameRenderer::make(std::string islandName) {
    auto label = create<IslandNameRenderer>(std::move(islandName));
    const auto& banner = datatypes::VessAssetDescriptorEnum::BANNER_ASSET;
    label->initialize(banner.symbol, banner.path);
    return label;
}

void IslandNameRenderer::onAssetLoaded() {
    // The art went in on top: the name goes back above it.
    if (_i18nNameField) {
        removeChild(_i18nNameField.get());
        addChild(_i18nNameField);
    }
    // Called after the reordering, so that whoever hears of the load finds the name already on
    // top.
    WorldObjectRenderer::onAssetLoaded();
}

void IslandNameRenderer::dispose() {
    if (isDisposed()) {
        return;
    }
    if (_i18nNameField) {
        removeChild(_i18nNameField.get());
        _i18nNameField->dispose();
        _i18nNameField.reset();
    }
    WorldObjectRenderer::dispose();
}

} // namespace vess::entities::entityTypes::islands
