#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/SeamRegistry.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/VirtualTime.h"
#include "vess/audio/SoundPipeline.h"
#include "vess/ui/buttons/VessButton.h"

namespace buttontest {

// The start-up's click cancellers: presses, releases and moves aimed at an object stop at the stage
// before its ordinary listeners.
inline std::vector<platform::ListenerHandle> installClickCancellers(platform::Stage& stage) {
    std::vector<platform::ListenerHandle> handles;
    for (const char* type : {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_UP,
                             platform::MouseEvent::MOUSE_MOVE}) {
        handles.push_back(stage.addEventListener(
            type,
            [&stage](platform::Event& e) {
                if (e.target() != &stage)
                    e.stopImmediatePropagation();
            },
            false, 2147483646));
    }
    return handles;
}

// A phone (4.99 inches wide) or a tablet (10 inches), both at UI scale 1.
inline void configureDevice(bool phone) {
    platform::Capabilities::setServerString("OS=Linux&M=x&DP=100");
    platform::Capabilities::setScreenResolution(phone ? 499 : 1000, 300);
    r51core::managers::DeviceConfigManager::instance().reset();
}

// A 100 x 50 button clip at (100, 100) with an authored label and frames "_up", "_over" and, unless
// told otherwise, "_disabled".
inline std::shared_ptr<platform::MovieClip> buttonClip(bool withDisabledFrame = true) {
    std::vector<platform::MovieClip::Frame> frames(withDisabledFrame ? 3 : 2);
    frames[0].labels = {"_up"};
    frames[1].labels = {"_over"};
    if (withDisabledFrame)
        frames[2].labels = {"_disabled"};
    auto clip = std::make_shared<platform::MovieClip>(frames);
    clip->setName("play_btn");
    clip->graphics()->beginFill(0x3366CC);
    clip->graphics()->drawRect(0, 0, 100, 50);
    clip->graphics()->endFill();
    auto label = std::make_shared<platform::TextField>();
    label->setName("label_tf");
    label->setText("Play");
    label->setWidth(80);
    label->setHeight(30);
    label->setX(10);
    label->setY(10);
    clip->addChild(label);
    clip->setX(100);
    clip->setY(100);
    return clip;
}

class ButtonFixture : public texttest::WithMetricsDouble {
protected:
    void SetUp() override {
        WithMetricsDouble::SetUp();
        r51core::ui::CustomTextField::setDefaultFonts("Readable", "Themed");
        configureDevice(false);
        stage = std::make_shared<platform::Stage>(960, 640);
        cancellers = installClickCancellers(*stage);
        // The click sound loaded ahead, so that every click is heard at once.
        sounds = std::make_unique<audiotest::SoundPipeline>(
            std::vector<std::string>{vess::ui::VessButton::CLICK_SOUND});
        sounds->load(vess::ui::VessButton::CLICK_SOUND);
    }
    void TearDown() override {
        backend::seams::SeamRegistry::instance().restoreDefaults();
        stage.reset();
        sounds.reset();
        WithMetricsDouble::TearDown();
    }

    void moveTo(double x, double y) { stage->handlePointerMove(x, y); }
    void press(double x, double y) {
        stage->handlePointerMove(x, y);
        stage->handlePointerDown(x, y);
    }
    void release(double x, double y) {
        stage->handlePointerMove(x, y);
        stage->handlePointerUp(x, y);
    }

    testsupport::VirtualTime time;
    std::shared_ptr<platform::Stage> stage;
    std::vector<platform::ListenerHandle> cancellers;
    std::unique_ptr<audiotest::SoundPipeline> sounds;
    long soundsBefore = 0;
    // Click sounds played since the last resetClickSounds().
    [[nodiscard]] long clickSounds() const {
        return sounds->plays(vess::ui::VessButton::CLICK_SOUND) - soundsBefore;
    }
    // Ends what sounds, so that the next click is heard again, and counts from here.
    void resetClickSounds() {
        sounds->finishAll();
        soundsBefore = sounds->plays(vess::ui::VessButton::CLICK_SOUND);
    }
};

} // namespace buttontest
