/*
 * Plays a banner clip once over the stage, with its texts filled in, and then calls the owner's
 * close callback. onAssetLoaded swaps the two placeholder boxes for text fields, centres the
 * banner and starts the clip, whose end leads to onComplete. Art that is no clip takes the same
 * way out without playing. The callback and the completion listener are shared state that dispose
 * clears, so a disposed banner does not call back.
 */
#include "vess/entities/entityTypes/structures/EnergyReqReductionAnimation.h"

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "platform/amf/Value.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/events/Event.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/common/GpuAppSize.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/ui/base/text/GameTextGPU.h"

namespace vess::entities::entityTypes::structures {

namespace {

constexpr const char* GENERIC = "generic";

// A white field of the box's size and place, in the locale's font, shrunk to the box's width.
std::shared_ptr<platform::gpu::TextField> fieldOver(const platform::gpu::DisplayObject& box, std::string text,
                                                    double fontSize) {
    auto field = std::make_shared<platform::gpu::TextField>(
        box.width(), box.height(), std::move(text), datatypes::FontFamilyEnum::getLocaleCompatibleFont(),
        fontSize, 0xFFFFFF);
    field->setHAlign("center");
    field->setVAlign("center");
    field->setX(box.x());
    field->setY(box.y());
    ui::GameTextGPU::shrinkTextSizeToWidth(*field, box.width());
    return field;
}

} // namespace

EnergyReqReductionAnimation::EnergyReqReductionAnimation(ConstructionKey key, std::function<void()> onCloseCb,
                                                         std::string buildingName)
    : WorldObjectRenderer(key), onClose(std::move(onCloseCb)), _buildingName(std::move(buildingName)) {
    setTouchable(false);
}

std::shared_ptr<EnergyReqReductionAnimation> EnergyReqReductionAnimation::make(std::function<void()> onClose,
                                                                               std::string buildingName) {
    auto banner = create<EnergyReqReductionAnimation>(std::move(onClose), std::move(buildingName));
    const auto& symbol = datatypes::VessAssetDescriptorEnum::ENERGY_REQ_REDUCTION_OBJECT;
    banner->initialize(symbol.symbol, symbol.path);
    return banner;
}

void EnergyReqReductionAnimation::onAssetLoaded() {
    // Null when the load gave no tree or its root is no clip; the rest of the method then skips
    // playing and closes the banner.
    _animation = std::dynamic_pointer_cast<assets::data::AssetClip>(rootObj());
    auto* root = rootObj().get();
    auto banner = root != nullptr ? getChildForName(BANNER, true, root) : nullptr;
    auto* inner = dynamic_cast<platform::gpu::DisplayObjectContainer*>(banner.get());
    // The banner container and each of its boxes are optional: a clip without them still plays,
    // just without the texts.
    if (inner != nullptr) {
        auto amountBox = inner->getChildByName(AMOUNT_BOX);
        auto sceneBox = inner->getChildByName(SCENE_BOX);
        const auto& texts = r51core::managers::I18nManager::instance();
        if (amountBox) {
            // The box only marks size and place. It is hidden, not removed, and the field goes
            // into the same container, so the box's coordinates hold for the field as they are.
            amountBox->setVisible(false);
            amount_ =
                fieldOver(*amountBox,
                          std::to_string(managers::RuleManager::instance().getUpgradeEnergyReductionValue()),
                          AMOUNT_FONT_SIZE);
            inner->addChild(amount_);
        }
        if (sceneBox) {
            sceneBox->setVisible(false);
            // These variables are handed to the format text for its placeholders; the building
            // name goes in as it was given to the constructor.
            auto vars = platform::amf::Value::object();
            vars.set("itemName", _buildingName);
            vars.set("scenes_text", texts.getTextByKeyAndGroup("scenes_text", GENERIC));
            const std::string line =
                texts.getTextByKeyAndGroup("off_text", GENERIC) + " " +
                texts.getTextByKeyAndGroup("ENERGY_REDUCTION_ANIMATION_FORMAT", GENERIC, vars);
            line_ = fieldOver(*sceneBox, line,
                              LINE_FONT_SIZE *
                                  r51core::managers::DeviceConfigManager::instance().getContentScaleFactor());
            inner->addChild(line_);
        }
    }
    if (_animation) {
        // The art is drawn from its top-left corner; on the stage's root it would stand in the
        // corner, under the HUD's quest icons: it stands in the middle of the screen instead.
        setX((common::GpuAppSize::width() - width()) / 2);
        // Half of the spare height goes above the banner: a screen height of 768 and a banner of
        // 300 give y = 234. A banner taller than the screen gets a negative y and overhangs
        // equally at both ends.
        setY((common::GpuAppSize::height() - height()) / 2);
        _animation->setVisible(true);
        // Attached before play, so that the end of even a very short clip is heard. The lambda
        // holds a bare this, which is why dispose resets the listener.
        complete_ = _animation->addEventListener(platform::gpu::Event::COMPLETE,
                                                 [this](platform::Event&) { onComplete(); });
        _animation->play(false, true);
    }
    WorldObjectRenderer::onAssetLoaded();
    // Listeners of the base class's announcement may have disposed the banner already, and then
    // there is nothing left to close.
    if (!_animation && !isDisposed()) {
        // Art that did not come has nothing to play: the banner closes at once rather than stay
        // on the stage for good.
        onComplete();
    }
}

void EnergyReqReductionAnimation::onComplete() {
    // The listener goes first, so one playing of the clip closes the banner once.
    complete_.reset();
    if (onClose) {
        // Copied: the callback usually disposes the banner.
        auto close = onClose;
        // Nothing may touch the members after this call, since the banner may be disposed when it
        // returns.
        close();
    }
}

void EnergyReqReductionAnimation::dispose() {
    if (isDisposed()) {
        return;
    }
    complete_.reset();
    // Also releases whatever the callback captured.
    onClose = nullptr;
    if (_animation) {
        _animation->stop();
        _animation->setVisible(false);
        _animation->dispose();
        _animation.reset();
    }
    amount_.reset();
    line_.reset();
    WorldObjectRenderer::dispose();
}

} // namespace vess::entities::entityTypes::structures
