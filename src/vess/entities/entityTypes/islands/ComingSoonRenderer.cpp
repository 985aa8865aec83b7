/*
 * Lays a localised text field over a box in the banner's art. The work happens in `onAssetLoaded`,
 * since the box can only be found and measured once the art is there; the field's existence also
 * marks the work as done. `dispose` takes the field down before the base class disposes the rest.
 */
#include "vess/entities/entityTypes/islands/ComingSoonRenderer.h"

#include <cmath>

#include "assets/data/AssetObject.h"
#include "platform/gpu/TextField.h"
#include "r51core/debug/ConsoleConstants.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/ui/base/text/GameTextGPU.h"
#include "vess/viz/VIZManager.h"

namespace vess::entities::entityTypes::islands {

ComingSoonRenderer::ComingSoonRenderer(ConstructionKey key) : WorldObjectRenderer(key, nullptr, PATH) {
    // The banner itself takes no taps.
    setTouchable(false);
}

void ComingSoonRenderer::onAssetLoaded() {
    // Without a root object there is nothing to lay text on, and a field from an earlier arrival
    // is kept, not doubled.
    if (rootObj() && !_localizedTextField) {
        // Truncated to a whole size: a content scale of 1.5 gives 13 * 1.5 = 19.5, so 19.
        _defaultFontSize = static_cast<int>(std::trunc(
            DEFAULT_FONT_SIZE * r51core::managers::DeviceConfigManager::instance().getContentScaleFactor()));
        auto box = getChildForName(TEXT_BOX, true, rootObj().get());
        if (!box) {
            // Reported as an asset failure, not thrown across the loop: the art stays without text.
            viz::VIZManager::instance().logEntry(MISSING_BOX_ERROR,
                                                 r51core::debug::ConsoleConstants::LOG_MESSAGE_ERROR);
        } else {
            const auto text = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                "COMING_SOON_BANNER", "generic");
            _localizedTextField = std::make_shared<platform::gpu::TextField>(
                box->width(), box->height(), text, datatypes::FontFamilyEnum::getLocaleCompatibleFont(),
                _defaultFontSize, 0xFFFFFF);
            _localizedTextField->setHAlign("center");
            _localizedTextField->setVAlign("center");
            // Longer translations may need a smaller size than the default. `_defaultFontSize`
            // keeps the size from before this fitting.
            ui::GameTextGPU::shrinkTextSizeToWidth(*_localizedTextField, box->width());
            // The box's place in the renderer's space (it may sit deep in the art).
            const auto* boxParent = box->parent();
            // The box's x and y count from its parent, so they go through global space. With
            // unscaled art, a parent at (100, 50) in the renderer and a box at (10, 5) give (110,
            // 55).
            const platform::Point at = boxParent != nullptr
                                           ? globalToLocal(boxParent->localToGlobal({box->x(), box->y()}))
                                           : platform::Point{box->x(), box->y()};
            _localizedTextField->setX(at.x);
            _localizedTextField->setY(at.y);
            addChild(_localizedTextField);
        }
    }
    // Runs in every case, also without root or box, and after the text has been added.
    WorldObjectRenderer::onAssetLoaded();
}

void ComingSoonRenderer::dispose() {
    // A second call must not reach the base disposal again.
    if (isDisposed()) {
        return;
    }
    if (_localizedTextField) {
        removeChild(_localizedTextField.get());
        _localizedTextField->dispose();
        _localizedTextField.reset();
    }
    WorldObjectRenderer::dispose();
}

} // namespace vess::entities::entityTypes::islands
