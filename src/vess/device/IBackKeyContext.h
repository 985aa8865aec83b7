#pragma once

#include <memory>

namespace r51core::popups {
class Popup;
}

namespace vess::device {

// What kind of game popup is on top of the popup queue, as the back key sees it.
enum class StagedPopupKind {
    PagedFullScreen, // a paged full-screen popup: the back key walks back its page history
    GamePopup,       // any other game popup: closed by the back key when it allows it
    Other,           // the back key leaves it alone
};

// What the back key asks of the subsystems that own the loading overlay, the game's popup classes
// and the hidden-object scene's HUD. The popup queue itself is asked directly.
class IBackKeyContext {
public:
    using PopupPtr = std::shared_ptr<r51core::popups::Popup>;

    virtual ~IBackKeyContext() = default;

    // The loading overlay has been hidden at least once; until then the back key does nothing.
    [[nodiscard]] virtual bool isLoadingOverlayHidden() const = 0;
    // The tutorial, which sits above the device: while one plays the back key does nothing, and
    // only once the first one is played may a running scene take the exit.
    [[nodiscard]] virtual bool isTutorialPlaying() const = 0;
    [[nodiscard]] virtual bool isFirstTutorialPlayed() const = 0;

    [[nodiscard]] virtual StagedPopupKind kindOf(const PopupPtr& popup) const = 0;
    // A paged popup: whether it shows a view at all, and how many pages its back history holds.
    [[nodiscard]] virtual bool pagedPopupHasView(const PopupPtr& popup) const = 0;
    [[nodiscard]] virtual int pagedPopupHistoryLength(const PopupPtr& popup) const = 0;
    // Shows the page before the current one.
    virtual void showLastView(const PopupPtr& popup) = 0;
    // A game popup that the back key may close (its closeButtonAndr flag).
    [[nodiscard]] virtual bool closableByBackKey(const PopupPtr& popup) const = 0;

    // The scene HUD: a scene is running; resume it after a popup closed; show its own
    // exit-or-resume confirmation (true when a scene is running and it is now shown).
    [[nodiscard]] virtual bool checkSceneRunning() const = 0;
    virtual void resumeSceneAndroid() = 0;
    virtual bool exitSceneAndroid() = 0;
};

// The answers while none of those subsystems is built: the overlay was never hidden, so the back
// key stops at its loading-overlay rule.
class NoBackKeyContext : public IBackKeyContext {
public:
    [[nodiscard]] bool isLoadingOverlayHidden() const override { return false; }
    [[nodiscard]] bool isTutorialPlaying() const override { return false; }
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return false; }
    [[nodiscard]] StagedPopupKind kindOf(const PopupPtr&) const override { return StagedPopupKind::Other; }
    [[nodiscard]] bool pagedPopupHasView(const PopupPtr&) const override { return false; }
    [[nodiscard]] int pagedPopupHistoryLength(const PopupPtr&) const override { return 0; }
    void showLastView(const PopupPtr&) override {}
    [[nodiscard]] bool closableByBackKey(const PopupPtr&) const override { return false; }
    [[nodiscard]] bool checkSceneRunning() const override { return false; }
    void resumeSceneAndroid() override {}
    bool exitSceneAndroid() override { return false; }
};

} // namespace vess::device
