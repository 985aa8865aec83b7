/*
 * Builds a scene header from plain boxes and text fields and gives it to a top HUD whose asset
 * hooks are overridden, so the HUD can be tested without files or a loader. makeHud() fills the
 * info, creates the HUD and sets a known combo rule. The HUD then takes the header through
 * getSpriteAsset() and finds its parts by name, so the names used here have to match those the HUD
 * looks up. The object list does not report by itself: the test calls listReady() when it wants
 * that step to happen.
 */
#pragma once
// A small authored scene header built in memory, and the top HUD given it without the pipeline.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/hud/ComboBarTimerInfoParser.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace hudtest {

using vess::HOG::ui::hud::BaseHOGSceneTopHud;
using vess::HOG::ui::hud::ComboBarTimerInfoParser;
using vess::HOG::ui::hud::SceneTopHudInfo;

// The filled rectangle is what gives the sprite its size, since an empty sprite measures 0 x 0.
inline std::shared_ptr<platform::Sprite> box(const std::string& name, double w, double h, double x = 0) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    s->graphics()->beginFill(0x334455);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    s->setX(x);
    return s;
}

inline std::shared_ptr<platform::TextField> text(const std::string& name, double w, double x = 0) {
    auto t = std::make_shared<platform::TextField>();
    t->setName(name);
    t->setWidth(w);
    t->setHeight(30);
    t->setX(x);
    return t;
}

// The header as the art names its parts: the four controls and the texts inside the background,
// the combo bar's fill under a mask, the hint button's cool-down clip.
inline std::shared_ptr<platform::Sprite> headerArt(double w0) {
    auto art = std::make_shared<platform::Sprite>();
    auto bg = box("bg_mc", w0, 90);
    art->addChild(bg);
    bg->addChild(box("frame", w0, 90));
    bg->addChild(box("item_layout_mc", 600, 70, 200));
    bg->addChild(box("title_plate", 300, 40, 10));
    auto hint = box("hint_mc", 100, 80);
    hint->addChild(text("label_tf", 80));
    auto coolDown = std::make_shared<platform::Sprite>();
    coolDown->setName("coolDownAnim");
    // 120 empty frames, more than the hundred steps of progress, so the clip's length is not
    // mistaken for the end of the cool-down.
    auto anim = std::make_shared<platform::MovieClip>(std::vector<platform::MovieClip::Frame>(120));
    anim->setName("anim");
    coolDown->addChild(anim);
    hint->addChild(coolDown);
    bg->addChild(hint);
    auto combo = box("combo_mc", 200, 40, 900);
    combo->addChild(text("combo", 150));
    // Bar and mask have the same size and place, so the mask hides nothing until one of the two is
    // moved or scaled.
    auto bar = box("progressBar", 200, 10);
    auto mask = box("progressMask", 200, 10);
    combo->addChild(bar);
    combo->addChild(mask);
    bar->setMask(mask);
    bg->addChild(combo);
    // Flush with the right edge whatever the width: at 1200 it starts at 1140. The other parts
    // stay at fixed places.
    bg->addChild(box("close_btn", 60, 60, w0 - 60));
    auto timer = box("timer_mc", 80, 40, 700);
    timer->addChild(text("label_tf", 60));
    timer->addChild(box("check", 10, 10));
    timer->addChild(box("cross", 10, 10));
    bg->addChild(timer);
    bg->addChild(text("item_number", 80, 500));
    bg->addChild(text("scene_name", 200, 110));
    bg->addChild(text("score", 120, 1000));
    return art;
}

// The HUD given its art without the pipeline; the list's readiness is reported by the test.
class TestHud : public BaseHOGSceneTopHud {
public:
    // The art is built here from the width, so it is there before the HUD first asks for it and a
    // test can reach it through the public member.
    TestHud(ConstructionKey key, SceneTopHudInfo info, std::function<void()> ready, double w0, bool hidden)
        : BaseHOGSceneTopHud(key, std::move(info), std::move(ready)), hideClose(hidden), art(headerArt(w0)) {
        setHogHudBGAssetName(vess::datatypes::VessAssetDescriptorEnum::hogHudBG());
    }
    // Clears first because the parser is handed the existing list to fill; the new rule is meant
    // to replace the old intervals, not to follow them.
    void useComboRule(const std::optional<std::string>& rule) {
        combo_bar_time_intervals.clear();
        ComboBarTimerInfoParser::parse(rule, combo_bar_time_intervals);
    }
    // Opens the base class's own step to the test, which thereby decides when the list counts as
    // laid out.
    void listReady() { layoutReady(); }
    // Hidden by the time the HUD becomes ready, as a scene without a way out has it.
    bool hideClose = false;
    // The click goes to the button's sprite, so it runs through whatever listeners the HUD has put
    // there.
    void clickClose() {
        _closeBtn->sprite()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }

    std::shared_ptr<platform::Sprite> art;

protected:
    void refreshUI() override {
        // Hidden before the base class refreshes, so that the base already sees the button as
        // hidden while it lays out the header.
        if (hideClose) {
            _closeBtn->setVisible(false);
        }
        BaseHOGSceneTopHud::refreshUI();
    }
    // Asks for nothing, so there is no file for the HUD to wait for.
    void addAssetsRequired() override {}
    std::shared_ptr<platform::Sprite> getSpriteAsset(const r51core::assets::AssetDescriptorPtr&,
                                                     r51core::assets::IAssetsContentRequester*,
                                                     bool) override {
        // The one header is returned whatever descriptor is asked for, and it is the same sprite
        // on each call, not a copy.
        return art;
    }
};

// The counter is captured by reference and has to outlive the HUD. Total, type, width, close
// button and flow can be varied; without a flow the HUD runs on a null one.
inline std::shared_ptr<TestHud> makeHud(int& readyCalls, std::int32_t total = 12,
                                        const std::string& type = "regular", double w0 = 1200,
                                        bool hideClose = false,
                                        vess::managers::hog::ISceneFlow* flow = nullptr) {
    SceneTopHudInfo info;
    info.flow = flow;
    info.sceneName = "attic";
    info.title = "The Attic";
    info.totalItems = total;
    info.sceneType = type;
    auto hud = r51core::assets::WaitingForAssetsSprite::create<TestHud>(
        info, [&readyCalls] { ++readyCalls; }, w0, hideClose);
    hud->useComboRule("4,3,3,2,2");
    return hud;
}

} // namespace hudtest
