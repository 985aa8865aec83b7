#include "vess/screens/base/Stage3DScreen.h"

#include "platform/gpu/events/Event.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/VessUIManager.h"

namespace vess::screens {

Stage3DScreen::Stage3DScreen(ui::ScreenData type) : type_(std::move(type)) {
    // The GPU root of this start: the game root makes it and hands it to the layers.
    parentDOC_ = ui::LayerEnum::stage3DRoot();
    myUIComponent_ = std::make_shared<stage3DUI::Stage3DUIComponent>();
}

Stage3DScreen::~Stage3DScreen() {
    switchListener_.remove();
    // The layer's tree holds the screen without owning it: it must not outlive its screen there.
    if (myUIComponent_ && myUIComponent_->parent() != nullptr) {
        myUIComponent_->parent()->removeComponent(*myUIComponent_);
    }
    if (parent() != nullptr) {
        parent()->removeChild(this);
    }
}

void Stage3DScreen::preSwitchTo(SwitchCallback callback) {
    const auto& layer = ui::LayerEnum::stage3DScreenLayer();
    if (!parentDOC_ || !layer) {
        callback(*this);
        return;
    }
    if (!myUIComponent_->display()) {
        // A handle that owns nothing, so that the component never keeps its screen alive. It is
        // made once the screen's own owner exists: made in the constructor it would become the
        // screen's shared_from_this.
        myUIComponent_->setDisplay(
            std::shared_ptr<platform::gpu::Sprite>(this, [](platform::gpu::Sprite*) {}));
    }
    switchListener_.remove();
    switchListener_ =
        addEventListener(platform::gpu::Event::ADDED_TO_STAGE, [this, callback](platform::Event&) {
            switchListener_.remove();
            callback(*this);
        });
    layer->addComponent(myUIComponent_);
}

void Stage3DScreen::postSwitchTo() {
    ui::VessUIManager::instance().addUIForCurrentView();
}

void Stage3DScreen::preSwitchFrom(SwitchCallback callback) {
    ui::VessUIManager::instance().removeUIForPreviousView();
    const auto& layer = ui::LayerEnum::stage3DScreenLayer();
    if (!parentDOC_ || !layer || !parentDOC_->contains(this)) {
        callback(*this);
        return;
    }
    switchListener_.remove();
    switchListener_ =
        addEventListener(platform::gpu::Event::REMOVED_FROM_STAGE, [this, callback](platform::Event&) {
            switchListener_.remove();
            callback(*this);
        });
    if (myUIComponent_->parent() == layer.get()) {
        layer->removeComponent(*myUIComponent_);
    } else if (parent() != nullptr) {
        // On the root some other way: taking it off still ends the switch.
        parent()->removeChild(this);
    }
}

void Stage3DScreen::postSwitchFrom() {
    if (type_.disposeScreenOnTransition) {
        dispose();
    }
}

void Stage3DScreen::dispose() {
    switchListener_.remove();
    platform::gpu::Sprite::dispose();
}

} // namespace vess::screens
