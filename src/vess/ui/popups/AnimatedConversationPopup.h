#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/datatypes/Dialog.h"

namespace backend::VO {
class VessMacroQuestTypeVO;
} // namespace backend::VO

namespace backend::seams {
class IStructureEntity;
} // namespace backend::seams

namespace vess::quests::ui::components {
class IConversationView;
} // namespace vess::quests::ui::components

namespace vess::ui::popups {

class VessPopup;

// Plays one conversation: the intro or outro of a macro quest, or a text a subclass supplies. It
// parses the text into lines, makes the views the speakers need (still pictures on the display
// list, "_" speakers animated on the GPU layer), shows one line per tap, runs the actions the text
// carries, and at the end closes its host popup and calls back. Its views dispatch their Next and
// Skip taps on it.
//
// A conversation ends exactly once: after it has ended (or was dropped by a soft restart) a late
// view report, action end or tap changes nothing, and the close callback runs at most once. While
// it plays, the UI blocker is held once, the runtime takes plain pointer input, and a spinner
// shows only when no view got ready within 3000 ms.
//
// Made through `create`, since its timers and listeners hold it weakly; the host popup owns it.
class AnimatedConversationPopup : public platform::EventDispatcher,
                                  public std::enable_shared_from_this<AnimatedConversationPopup> {
public:
    using MacroQuest = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;
    using View = std::shared_ptr<quests::ui::components::IConversationView>;

    static constexpr const char* CHARACTER_ART_BASE_URL = "$CATALOG$/img/characters/$UISCALE$/";
    static constexpr const char* NEXT_SOUND = "$CATALOG$/sounds/UI/BV_UI_Click.mp3";
    static constexpr const char* SKIP_SOUND = "$CATALOG$/sounds/UI/BV_UI_DialogSkip.mp3";
    static constexpr const char* GAME_RELOADING = "GameReloading";
    static constexpr double LOADER_DELAY_MS = 3000;
    // A building zoom that never reports its end counts as ended after this long.
    static constexpr double ZOOM_TIMEOUT_MS = 5000;
    static constexpr double CLOSE_POLL_MS = 1000;

    template <class T = AnimatedConversationPopup, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<AnimatedConversationPopup&>(*made).init();
        return made;
    }

    // The categories are accepted and not used. `proxyPopup` may be null (then nothing is closed).
    AnimatedConversationPopup(const std::shared_ptr<VessPopup>& proxyPopup, MacroQuest macroQuestVO,
                              std::function<void()> onCloseCB, bool isIntro = true,
                              std::vector<std::string> categories = {}, bool showOverUI = false,
                              bool useUITransparency = false);
    ~AnimatedConversationPopup() override;
    AnimatedConversationPopup(const AnimatedConversationPopup&) = delete;
    AnimatedConversationPopup& operator=(const AnimatedConversationPopup&) = delete;

    // The picture of a still speaker or the expression folder of a "_" one; "" for a key that is
    // not letters, digits and "_".
    [[nodiscard]] static std::string getCharacterConversationArtURL(const std::string& character);

    virtual void parseDialogs(const std::string& text);
    virtual void setUpDialogs();
    virtual void onDialogsAreReady();
    virtual void showView();
    virtual void onSkipAll(platform::Event& event);
    virtual void onNext(platform::Event& event);
    virtual void showNextDialog();
    virtual void onEndConversation(platform::Event* event = nullptr);
    virtual void closeThisPopup(platform::Event* event = nullptr);

    [[nodiscard]] bool isEnded() const { return ended_; }
    [[nodiscard]] bool isStarted() const { return started_; }
    [[nodiscard]] int viewsPending() const { return viewsPending_; }
    [[nodiscard]] const View& activeView() const { return activeView_; }
    [[nodiscard]] const View& nativeView() const { return _conversationNativeView; }
    [[nodiscard]] const View& stage3DView() const { return _conversationView; }
    [[nodiscard]] const std::optional<datatypes::Dialog>& currentDialog() const { return currentDialog_; }
    [[nodiscard]] std::size_t linesLeft() const { return dialogs_.size(); }
    [[nodiscard]] bool isZoomComplete() const { return zoomComplete_; }

protected:
    // The constructor's steps, run by `create` once the object is shared.
    virtual void init();
    // The building a "zoom_building" action zooms to: one of that base key that stands on the
    // active island, or anywhere when no island is active; null when there is none.
    [[nodiscard]] virtual std::shared_ptr<backend::seams::IStructureEntity>
    zoomTarget(const std::string& baseKey) const;
    // Runs the action and answers whether it runs; `onEnd` continues the conversation.
    virtual bool runAction(const std::string& key, const std::string& value, std::function<void()> onEnd);

    std::weak_ptr<VessPopup> proxyPopup_;
    MacroQuest _macroQuestVO;
    std::function<void()> _onCloseCB;
    bool _isIntro = true;
    bool showOverUI_ = false;
    bool useUITransparency_ = false;

    std::deque<datatypes::Dialog> dialogs_;
    std::optional<datatypes::Dialog> currentDialog_;
    View _conversationNativeView;
    View _conversationView;
    std::vector<View> views_;
    View activeView_;
    std::map<std::string, View> characterViewMap_;

private:
    void prepareViews();
    void onViewReady();
    void createLineSounds();
    void playLineSound(const datatypes::Dialog& line) const;
    void onGameReloading(platform::Event& event);
    void onStructureTransitionCompleted();
    void stopListening();
    void cancelLoaderTimer();
    void releaseBlocker();
    void restoreInputMode();
    void disposeViews();
    void callCloseWhenZoomDone();
    // Wraps a deferred call so that it runs only while this player lives.
    [[nodiscard]] std::function<void()> whileAlive(std::function<void()> call);

    bool initDone_ = false;
    bool viewMissing_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool blockerHeld_ = false;
    bool spinnerShown_ = false;
    bool closeCalled_ = false;
    int viewsPending_ = 0;
    std::uint64_t loaderTimer_ = 0;
    std::optional<std::string> savedInputMode_;
    std::map<std::string, bool> soundReady_;
    platform::ScopedListener next_;
    platform::ScopedListener skip_;
    platform::ScopedListener reloading_;
    platform::ScopedListener zoomDone_;
    std::uint64_t zoomTimeout_ = 0;
    std::uint64_t closePoll_ = 0;
    std::shared_ptr<backend::seams::IStructureEntity> highlightedBuilding_;
    bool zoomComplete_ = false;
};

} // namespace vess::ui::popups
