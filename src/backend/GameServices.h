#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend {

// What the server-communication layer asks of subsystems that come later (popups, localised texts,
// tracking, the tutorial, the device locale): one narrow seam each, with a default that does the
// least harm, so that the gateway runs before those subsystems exist and tests can record the
// requests. The subsystems install their real implementations when they are built.
class IPopupFront {
public:
    virtual ~IPopupFront() = default;
    // The blocking refresh popup: it removes every other popup and disables the queue. The first
    // button's callback is `onFirstButton` (none without buttons).
    virtual void showRefreshPopup(const std::string& title, const std::string& body,
                                  const std::vector<std::string>& buttons,
                                  std::function<void()> onFirstButton) = 0;
    virtual void showUpdatePopup(const std::string& header, const std::string& body, bool showTwoButtons,
                                 bool showXButton) = 0;
    [[nodiscard]] virtual bool isUpdatePopupActiveOrQueued() const = 0;
    virtual void showMaxEnergyAlert() = 0;
    [[nodiscard]] virtual bool isSlowConnectionPopupShownOrQueued() const = 0;
    virtual void showSlowConnectionPopup() = 0;
    virtual void closeSlowConnectionPopups() = 0;
    virtual void showAndroidSplashPopup() = 0;
    virtual void closeAndroidSplashPopupIfLast() = 0;
    virtual void showLowStoragePopup() = 0;
    [[nodiscard]] virtual bool isPopupQueueInitialized() const = 0;
    [[nodiscard]] virtual bool isLowStoragePopupActive() const = 0;
    [[nodiscard]] virtual bool lowStorageWarningShownThisRun() const = 0;
    virtual void hideLoadingOverlay() = 0;
};

class ITextSource {
public:
    virtual ~ITextSource() = default;
    [[nodiscard]] virtual bool hasData() const = 0;
    [[nodiscard]] virtual std::string getGenericText(const std::string& key) const = 0;
};

// Business-intelligence tracking of game actions.
class ITracker {
public:
    virtual ~ITracker() = default;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    virtual void trackGameAction(const std::string& context, const std::string& action,
                                 const std::string& message) = 0;
    virtual void trackError(const std::string& reason, const std::string& context,
                            const std::string& message) = 0;
};

class GameServices {
public:
    static GameServices& instance();

    // Each setter returns the previous implementation; null restores the default.
    std::shared_ptr<IPopupFront> setPopupFront(std::shared_ptr<IPopupFront> front);
    std::shared_ptr<ITextSource> setTextSource(std::shared_ptr<ITextSource> texts);
    std::shared_ptr<ITracker> setTracker(std::shared_ptr<ITracker> tracker);

    [[nodiscard]] IPopupFront& popups() const { return *popups_; }
    [[nodiscard]] ITextSource& texts() const { return *texts_; }
    [[nodiscard]] ITracker& tracker() const { return *tracker_; }

    // The device's locale as the device configuration reports it ("pt-BR" or "pt_br" forms).
    std::function<std::string()> deviceLocale = [] { return std::string("en_us"); };
    // Whether the first tutorial has been played. Until the tutorial subsystem answers this itself:
    // bits 2 and 4 of the launch parameter `tutorialNewUser`.
    std::function<bool()> isFirstTutorialPlayed;
    // The built-in "no internet" title and body of a game locale (the game's table of built-in
    // connection texts); the English pair until that table is installed.
    std::function<std::pair<std::string, std::string>(const std::string& gameLocale)> noInternetTexts;
    // Asks the game root for a soft restart.
    std::function<void()> forceGameRefresh = [] {};

    // Back to the defaults (tests).
    void reset();

private:
    GameServices();
    std::shared_ptr<IPopupFront> popups_;
    std::shared_ptr<ITextSource> texts_;
    std::shared_ptr<ITracker> tracker_;
};

} // namespace backend
