#include "backend/GameServices.h"

#include "platform/core/DebugOutput.h"
#include "r51core/Game.h"

namespace backend {

namespace {
// Until the popup subsystem exists the requests are traced, so a blocking failure is never silent.
class TracingPopupFront : public IPopupFront {
public:
    // The button labels and the callback are dropped, so the action behind the first button never
    // runs while this default is installed.
    void showRefreshPopup(const std::string& title, const std::string& body, const std::vector<std::string>&,
                          std::function<void()>) override {
        platform::trace("[popup] refresh: " + title + " - " + body);
    }
    void showUpdatePopup(const std::string& header, const std::string& body, bool, bool) override {
        platform::trace("[popup] update: " + header + " - " + body);
    }
    [[nodiscard]] bool isUpdatePopupActiveOrQueued() const override { return false; }
    void showMaxEnergyAlert() override { platform::trace("[popup] max energy"); }
    // The one piece of state kept here: showing the popup makes this true until
    // closeSlowConnectionPopups, so a caller that asks first can avoid showing it twice.
    [[nodiscard]] bool isSlowConnectionPopupShownOrQueued() const override { return slow_; }
    void showSlowConnectionPopup() override {
        slow_ = true;
        platform::trace("[popup] slow connection");
    }
    void closeSlowConnectionPopups() override { slow_ = false; }
    void showAndroidSplashPopup() override {}
    void closeAndroidSplashPopupIfLast() override {}
    void showLowStoragePopup() override { platform::trace("[popup] low storage"); }
    // True, so that a caller that waits for the queue goes ahead and its requests reach the trace.
    [[nodiscard]] bool isPopupQueueInitialized() const override { return true; }
    [[nodiscard]] bool isLowStoragePopupActive() const override { return false; }
    [[nodiscard]] bool lowStorageWarningShownThisRun() const override { return false; }
    void hideLoadingOverlay() override {}

private:
    bool slow_ = false;
};

class NoTexts : public ITextSource {
public:
    [[nodiscard]] bool hasData() const override { return false; }
    // Returns the key itself, so a missing text shows up as its key and not as a blank.
    [[nodiscard]] std::string getGenericText(const std::string& key) const override { return key; }
};

class NoTracker : public ITracker {
public:
    [[nodiscard]] bool isInitialized() const override { return false; }
    void trackGameAction(const std::string&, const std::string&, const std::string&) override {}
    void trackError(const std::string&, const std::string&, const std::string&) override {}
};

// Both bits must be set: 6 and 7 pass, while 5 fails because 5 & 2 is 0. Before the launch
// parameters are initialised the answer is false, and they are not read.
bool tutorialBitsPlayed() {
    if (!r51core::Game::flashVarsInited()) {
        return false;
    }
    int mask = r51core::Game::getFlashVars().get("tutorialNewUser").asInt(0);
    return (mask & 2) != 0 && (mask & 4) != 0;
}
} // namespace

GameServices& GameServices::instance() {
    static GameServices services;
    return services;
}

GameServices::GameServices() {
    // The header gives isFirstTutorialPlayed and noInternetTexts no initial value, and calling an
    // empty std::function throws, so the constructor fills them through reset().
    reset();
}

// Installs fresh objects, so the slow-connection flag starts false again. A reference taken
// earlier from popups(), texts() or tracker() stays valid only while someone else still owns the
// old object.
void GameServices::reset() {
    popups_ = std::make_shared<TracingPopupFront>();
    texts_ = std::make_shared<NoTexts>();
    tracker_ = std::make_shared<NoTracker>();
    deviceLocale = [] { return std::string("en_us"); };
    isFirstTutorialPlayed = tutorialBitsPlayed;
    // The locale argument is ignored here: the same English pair answers for each locale.
    noInternetTexts = [](const std::string&) {
        return std::make_pair(std::string("Internet Alert"),
                              std::string("No Internet Connection detected. Please try again."));
    };
    forceGameRefresh = [] {};
}

// The old front is returned so that a caller can put it back later. Null is replaced by a new
// tracing front, which keeps popups() valid; the other two setters follow the same pattern.
std::shared_ptr<IPopupFront> GameServices::setPopupFront(std::shared_ptr<IPopupFront> front) {
    auto old = popups_;
    popups_ = front ? std::move(front) : std::make_shared<TracingPopupFront>();
    return old;
}

std::shared_ptr<ITextSource> GameServices::setTextSource(std::shared_ptr<ITextSource> texts) {
    auto old = texts_;
    texts_ = texts ? std::move(texts) : std::make_shared<NoTexts>();
    return old;
}

std::shared_ptr<ITracker> GameServices::setTracker(std::shared_ptr<ITracker> tracker) {
    auto old = tracker_;
    tracker_ = tracker ? std::move(tracker) : std::make_shared<NoTracker>();
    return old;
}

} // namespace backend
