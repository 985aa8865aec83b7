#pragma once
// The generated popup art served as the game serves it, with the popup queue set up on a popup
// layer whose container is on the stage (so that size reports re-centre the staged popups).

#include <memory>
#include <string>

#include "PopupArtFixture.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"

namespace popuptest {

class PopupQueueArtFixture : public PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        stage->addChild(container);
        layerManager.addLayer(layer);
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    }
    void TearDown() override {
        queue.killAll();
        r51core::device::StageReference::setStage(nullptr);
        PopupArtFixture::TearDown();
    }
    static void click(platform::DisplayObject& target) {
        target.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
};

} // namespace popuptest
