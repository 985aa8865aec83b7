#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/tiles/PlaySceneTileData.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class Bitmap;
class BitmapFilter;
class MovieClip;
class TextField;
} // namespace platform
namespace vess::ui::popups {
class VessPopup;
}

namespace vess::ui {

// A tile that stands for one hidden-object scene: thumbnail, title, kind icon, mastery stars and
// lock state. A tap opens the scene's intro (the derived tile chooses which), or says what is
// missing while the scene is locked or not revealed yet. It decides its state once, when it is
// built, and changes it afterwards only on "SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE" (while Locked)
// and "SCENE_UNLOCKED" for its scene (until it first leaves the stage).
class PlaySceneTileShared : public UITile {
public:
    enum class State { Unlocked, Locked, Hidden, UnlockPlayed };
    // What a tap led to, for the tests and the tutorial's probes.
    enum class TapResult { None, Intro, ChainIntro, CompleteMoreQuests, Nothing };

    static constexpr const char* PLAY_SCENE_TILE_READY = "play_scene_tile_ready";
    // On the tile when its art failed: it will never be ready, and a menu counts it as settled.
    static constexpr const char* TILE_ART_FAILED = "play_scene_tile_art_failed";
    static constexpr const char* CLICK_SOUND = "$CATALOG$/sounds/UI/BV_UI_Click.mp3";
    static constexpr const char* INTRO_SOUND = "$CATALOG$/sounds/UI/BV_UI_HOGwindow.mp3";
    static constexpr const char* UNLOCK_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_UnlockHOGScene.mp3";
    static constexpr const char* TOOLTIP_KEY = "TOOLTIP_TEXT_ZEPPELIN_LOCK";
    static constexpr double LOCK_DIM_ALPHA = 0.25;

    PlaySceneTileShared(ConstructionKey key, PlaySceneTileData data);
    ~PlaySceneTileShared() override;

    [[nodiscard]] bool isSceneLocked() const { return locked_; }
    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] const PlaySceneTileData& tileData() const { return tileData_; }
    [[nodiscard]] const std::shared_ptr<backend::VO::SceneVO>& sceneVO() const { return tileData_.sceneVO; }
    // The tooltip a Hidden tile carries; empty otherwise.
    [[nodiscard]] const std::string& tooltipText() const { return tooltip_; }
    [[nodiscard]] TapResult lastTapResult() const { return lastTap_; }
    [[nodiscard]] bool artFailed() const { return artFailed_; }
    // --- the art's parts, null before the build
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& lockClip() const { return lock_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& flagAnimation() const { return flag_; }
    [[nodiscard]] std::shared_ptr<platform::MovieClip> starClip(int star) const;
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& thumbnail() const { return thumb_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& loader() const { return loader_; }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> part(const std::string& name) const;
    [[nodiscard]] bool uses4Art() const { return t4Art_; }

    // Shows the popup as an independent popup, its close callback the tile data's.
    void displayIndependantPopup(const std::shared_ptr<popups::VessPopup>& popup);
    // Starts the scene (or its chain) through the scene run, checking energy and requirements.
    void playScene(std::function<void()> setTileStatus = nullptr);
    // Starts `scenes` through `flow`; without a flow nothing starts, which is logged.
    static void startScenes(::vess::managers::hog::ISceneFlow* flow,
                            std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes,
                            std::function<void()> setTileStatus = nullptr);
    // The flow the tile's Play starts, as its maker handed it in; none for a tile that only shows.
    [[nodiscard]] ::vess::managers::hog::ISceneFlow* sceneFlow() const;
    // The stars of a mastery level: full up to its whole part, the next one as far as the fraction
    // goes (darkened when between empty and full), the rest empty. Not a number: all empty.
    static void setStars(const std::vector<std::shared_ptr<platform::MovieClip>>& stars, double level);
    // The scenes a tap or play hands on: the scene alone, its chain, or none for an unknown kind.
    [[nodiscard]] std::vector<std::shared_ptr<backend::VO::SceneVO>> sceneList() const;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void assetDownloadingFailed(platform::Event& evt) override;
    void afterAssetsArrived() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;

    virtual void addCurrentAssets();
    virtual void refreshUI() {}
    virtual void highlightScene();
    // The intro choice: the derived tile opens the popup for the list.
    virtual void
    addPlatformSpecificClickAction(const std::vector<std::shared_ptr<backend::VO::SceneVO>>& scenes) {
        static_cast<void>(scenes);
    }
    virtual void onIconLoaded(const std::shared_ptr<platform::Bitmap>& bitmap);
    virtual void onIconError();
    void handleTap();
    void loadImage();
    void setLockAlpha(double alpha);
    [[nodiscard]] bool isHidden() const;
    void setTapResult(TapResult result) { lastTap_ = result; }
    void applyFilters(const std::vector<std::shared_ptr<platform::BitmapFilter>>& filters);
    [[nodiscard]] static std::vector<std::shared_ptr<platform::BitmapFilter>> dropShadow();
    void showThemeIcon();

    PlaySceneTileData tileData_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::DisplayObjectContainer> inkHolder_;
    std::shared_ptr<platform::DisplayObjectContainer> starsMc_;
    std::shared_ptr<platform::DisplayObjectContainer> rewardsMc_;
    std::shared_ptr<platform::DisplayObjectContainer> front_;
    std::shared_ptr<platform::DisplayObject> hiddenBg_;
    bool t4Art_ = false;

private:
    void onStage(platform::Event&);
    void onLeftStage(platform::Event&);
    void addStars();
    void initLock();
    void updateImageVisiblity();
    void onSceneUnlocked(platform::Event& e);
    void onDropAnimationComplete(platform::Event&);
    void onLockAnimationComplete();
    void onFlagAnimationComplete();
    void showNewMarker(bool shown);
    void loadInkItem();
    [[nodiscard]] std::string islandOfLocation() const;
    [[nodiscard]] std::string buildingBaseKey() const;
    void markReady();

    bool locked_ = false;
    State state_ = State::Unlocked;
    bool imageVisible_ = true;
    bool readySent_ = false;
    bool artFailed_ = false;
    std::string tooltip_;
    TapResult lastTap_ = TapResult::None;
    std::shared_ptr<platform::MovieClip> lock_;
    std::shared_ptr<platform::MovieClip> flag_;
    std::shared_ptr<platform::DisplayObjectContainer> thumbHolder_;
    std::shared_ptr<platform::DisplayObject> newMc_;
    std::shared_ptr<platform::TextField> titleTf_;
    std::shared_ptr<platform::Bitmap> thumb_;
    std::shared_ptr<platform::DisplayObject> loader_;
    std::shared_ptr<platform::DisplayObjectContainer> inkItemHolder_;
    platform::ScopedListener stageListener_;
    platform::ScopedListener leftStageListener_;
    platform::ScopedListener unlockedListener_;
    platform::ScopedListener dropListener_;
};

} // namespace vess::ui
