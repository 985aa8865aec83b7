#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/display/Rectangle.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "vess/managers/hog/triggers/ISpecialObjectHud.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
class Sprite;
class TextField;
namespace gpu {
class Tween;
}
} // namespace platform

namespace r51core::popups {
class Popup;
}

namespace vess::ui::hog {
class BaseObjectListLayOut;
}

namespace vess::ui::popups {
class PopupCloseButton;
}

namespace vess::HOG::controllers {
class HintController;
}
namespace vess::managers::hog {
class ISceneFlow;
}

namespace vess::HOG::ui::hud {

// What the scene flow knows of the module when it builds its top HUD.
struct SceneTopHudInfo {
    // The scene's name, which picks the hint rules, and the title shown.
    std::string sceneName;
    std::string title;
    std::int32_t totalItems = 0;
    // "regular", "std", "lsd_keyword", "lsd_timed", "lsd_combo_trigger", "inkling".
    std::string sceneType = "regular";
    // Builds the hints once the art is in; not owned, outlives the HUD (the scene manager keeps it
    // across scenes). Null leaves the scene without hints.
    controllers::HintController* hints = nullptr;
    // What the object list asks about the running module; not owned, outlives the HUD. Null leaves
    // the list without slots.
    vess::managers::hog::ISceneFlow* flow = nullptr;
};

// The bar across the top of a running scene module: title, found count, rolling score, the combo
// multiplier with its draining bar, the hint button with the idle arrow, the close button and the
// special-object counter. It hosts the object list without drawing it. The module's special-object
// trigger shows its marks on it.
class BaseHOGSceneTopHudShared : public vess::ui::UIComponentSprite,
                                 public vess::managers::hog::triggers::ISpecialObjectHud {
public:
    static constexpr std::int32_t MAX_COMBO_VAL = 6;
    static constexpr std::int32_t MIN_COMBO_VAL = 2;
    static constexpr double DEFAULT_COMBO_BAR_TIME = 6;
    static constexpr std::int32_t NUM_FRAMES_FOR_UPDATE_SCORE = 5;

    // `onUIReadyCB` runs once, when both the art and the hosted list are ready.
    BaseHOGSceneTopHudShared(ConstructionKey key, SceneTopHudInfo info, std::function<void()> onUIReadyCB);
    ~BaseHOGSceneTopHudShared() override;

    // --- set by the subclass before the art is asked for
    void setHogHudBGAssetName(r51core::assets::AssetDescriptorPtr descriptor) {
        hogHudBgAssetDesc = std::move(descriptor);
    }
    void addSceneObjectLayout(const std::shared_ptr<vess::ui::hog::BaseObjectListLayOut>& layout);

    // --- the gameplay controllers
    void addSceneItem(const std::vector<std::string>& names);
    void removeSceneItem(const std::string& name);
    void removeAllItems();
    void addToCombo();
    void setScore(std::int32_t value);
    void pauseComboBarTween();
    void resumeComboBarTween();
    void populate();
    void setTotalTriggerWordCount(std::int32_t value) { totalTriggerWords = value; }

    // --- the special-object marks
    [[nodiscard]] platform::EventDispatcher* topHogHud() override { return this; }
    void makeAObjectSpecial(bool timed, std::int32_t interval, const std::string& symbolName) override;
    void markSpecialObjectAsFound(const std::string& symbolName, const std::string& state) override;
    void showLsdCrossSprite() override;
    void setComboDoneCB(std::function<void()> callback) override { comboDoneCB = std::move(callback); }

    [[nodiscard]] std::int32_t maximumMultiplier() const { return static_cast<std::int32_t>(maxMultiplier); }
    // Distance from the stage's top to the bottom of the background; 0 before the art is in. Not
    // const: the HUD stretches its background to the stage first, which may have changed since.
    [[nodiscard]] double getHudHeight();
    // Lays the HUD out again in the stage's new visible rectangle.
    void resizeHandler() { updateLayout(); }
    // Marks the quadrant in view on the mini map (4, the whole scene, marks none). The mini map
    // belongs to the scene HUD's layout, which this bar does not hold.
    virtual void setSelectedMiniMapRegion(std::int32_t region);
    // The object list's tile that shows the object of that name; null when none does.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> findSlotWithItemName(const std::string& name);

    // --- read by the hints, the input handler and the tutorial
    [[nodiscard]] const std::shared_ptr<vess::ui::hog::BaseObjectListLayOut>& objListLayOut() const {
        return _objListLayOut;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& hintBtn() const { return hintBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& hintIdleArrow() const {
        return _hintIdleArrow;
    }
    [[nodiscard]] const std::shared_ptr<vess::ui::popups::PopupCloseButton>& closeBtn() const {
        return _closeBtn;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& sceneCloseBtn() const { return closeBtnArt_; }

    // --- shown state, for the tutorial and the tests
    [[nodiscard]] double multiplierValue() const { return multiplier; }
    // The combo bar's fill, 0 to 1 (the mask's horizontal scale).
    [[nodiscard]] double comboFill() const;
    [[nodiscard]] std::string comboText() const;
    [[nodiscard]] std::string foundCountText() const;
    [[nodiscard]] std::string scoreText() const;
    [[nodiscard]] std::int32_t shownScore() const { return _currentScore; }
    [[nodiscard]] std::string counterText() const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& headerBG() const { return _headerBG; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& comboBar() const { return combo_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& scoreField() const { return score_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& foundCountField() const { return itemNumber_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& counter() const { return timer_; }

    // The application's visible area: its design-space size once the start-up has set it, else the
    // stage's.
    [[nodiscard]] static platform::Rectangle visibleArea();

    // --- the back key while a scene runs
    // False while no scene is ready for it (or on any error); else opens the exit confirmation.
    static bool exitSceneAndroid();
    static void resumeSceneAndroid();
    [[nodiscard]] static bool checkSceneRunning() { return _androidSceneReady; }
    // Class-wide state back to its start (the soft restart).
    static void resetAndroidState();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    virtual void addDeviceSpecificAssets() {}
    // Marks the art ready; the subclass calls it once its own part of the arrival is done.
    void makeUIReady();
    void layoutReady();
    virtual void refreshUI();
    virtual void updateMultiplier();
    virtual void fadeFinish();
    virtual void scaleHUGBG() {}
    virtual void abortScene();
    void initTextFields();
    void initComboBar();
    void refreshObjFoundCount();
    void refreshComboTriggerWordCount();
    // The stage's size in pixels; a test stands in another stage.
    [[nodiscard]] virtual double stageWidthPx() const;
    [[nodiscard]] virtual double stageHeightPx() const;

    SceneTopHudInfo info_;
    std::int32_t _objectsFound = 0;
    std::int32_t _totalItemsInCurrScene = 0;
    std::int32_t triggerWordFound = 0;
    std::int32_t totalTriggerWords = 1;
    double multiplier = 1;
    double maxMultiplier = 0;
    std::function<void()> comboDoneCB;
    std::int32_t _currentScore = 0;
    std::int32_t _scoreAtLastFrame = 0;
    std::int32_t _scoreIncrement = 0;
    std::int32_t _frameCount = 0;
    std::int32_t scoreTarget_ = 0;
    std::map<std::int32_t, double> combo_bar_time_intervals;
    platform::Rectangle viewBounds;
    std::function<void()> _onUIReadyCB;
    bool _uiReady = false;
    bool _layoutReady = false;
    r51core::assets::AssetDescriptorPtr hogHudBgAssetDesc;
    std::shared_ptr<vess::ui::hog::BaseObjectListLayOut> _objListLayOut;

    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Sprite> _headerBG;
    std::shared_ptr<platform::Sprite> combo_;
    std::shared_ptr<platform::TextField> comboText_;
    // The combo bar's mask, whose horizontal scale is the fill; the bar itself when it has none.
    std::shared_ptr<platform::DisplayObject> comboMask_;
    std::shared_ptr<platform::DisplayObject> itemArea_;
    std::shared_ptr<platform::Sprite> hintBtn_;
    std::shared_ptr<platform::Sprite> timer_;
    std::shared_ptr<platform::Sprite> closeBtnArt_;
    std::shared_ptr<platform::TextField> itemNumber_;
    std::shared_ptr<platform::TextField> sceneName_;
    std::shared_ptr<platform::TextField> score_;
    std::shared_ptr<vess::ui::popups::PopupCloseButton> _closeBtn;
    std::shared_ptr<platform::DisplayObject> _hintIdleArrow;
    std::shared_ptr<platform::gpu::Tween> _comboTween;

private:
    void startDrain();
    void setFill(double fill);
    void showMultiplierText();
    void onUpdateScore();
    void stopScoreRollUp();
    void layoutWideStage();

    platform::MainLoop::TaskId scoreFrames_ = 0;
    // Set where the score grows to the left from its authored right edge.
    std::optional<double> scoreRightEdge_;

    static bool _androidSceneReady;
    static std::shared_ptr<r51core::popups::Popup> popupExit;
};

} // namespace vess::HOG::ui::hud
