/*
 * Builds the debug overlay and is the single entry point through which other code reaches its
 * panels. Calls are forwarded to a panel only if it exists and its enabled flag or the console
 * mode allows it; otherwise most of them quietly do nothing. The mode and the enabled flags have
 * to be set before init, which creates panels, listeners and buttons from their values at that
 * moment. Keys, gestures and switcher buttons all end in togglePanel, which keeps at most one
 * panel on display and records it as the active one. Error reporting is separate: its handler is
 * created when a URL is first set.
 */
#include "vess/viz/VIZManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Multitouch.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TransformGestureEvent.h"
#include "r51core/debug/Console.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/viz/VIZComponentSwitcher.h"
#include "vess/viz/VIZConsole.h"
#include "vess/viz/VIZErrorHandler.h"
#include "vess/viz/VIZLogger.h"
#include "vess/viz/VIZPerformanceMonitor.h"
#include "vess/viz/VIZScreenTrace.h"

namespace vess::viz {

using r51core::debug::ConsoleConstants;

namespace {

// Runs during static initialisation, so the class is registered under its qualified name before
// main starts.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<VIZManager>(VIZManager::QUALIFIED_NAME, {});
    return true;
}();

// True only while makeInstance is creating the object. The constructor throws when it is false,
// which stops a second instance being made by another route.
bool constructing = false;

// Joins with a comma and no space: "a" and "b" give "a,b", and an empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        out += (i == 0 ? "" : ",") + args[i];
    }
    return out;
}

constexpr double LONG_PRESS_MS = 2000;

} // namespace

std::shared_ptr<VIZManager> VIZManager::makeInstance(Token) {
    constructing = true;
    try {
        auto made = UIComponent::create<VIZManager>();
        constructing = false;
        return made;
    } catch (...) {
        // The flag has to be lowered on failure too, or the constructor's check would stay open
        // after an exception.
        constructing = false;
        throw;
    }
}

VIZManager::VIZManager(ConstructionKey key)
    : UIComponent(key, std::make_shared<platform::Sprite>()),
      vizSessionID_(sessionIdAt(platform::MainLoop::instance().clock().wallMs())) {
    if (!constructing) {
        throw std::logic_error("VIZManager is a singleton, access it via instance method.");
    }
}

VIZManager::~VIZManager() {
    cancelLongPress();
    // The stage outlives the overlay; its listeners must not.
    for (auto& h : stageListeners_) {
        h.remove();
    }
}

// The long press is cancelled explicitly because someone else may still hold the released
// instance, in which case its destructor would not run yet.
void VIZManager::reset() {
    if (auto gone = release()) {
        gone->cancelLongPress();
    }
    VIZConsole::reset();
}

// Rounds down to whole seconds in UTC, so 1500 ms gives "1970-01-01_00-00-01_UTC". The text has no
// colons or slashes, as the logger uses it for a file name.
std::string VIZManager::sessionIdAt(double wallMs) {
    const auto seconds = static_cast<std::time_t>(std::floor(wallMs / 1000));
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d_%H-%M-%S_UTC", &tm);
    return buf;
}

// Local time of day as hours, minutes, seconds and milliseconds without leading zeros: 7 ms after
// 09:05:03 reads "9:5:3:7". The offset is added, so 60 minutes puts local time one hour ahead of
// UTC.
std::string VIZManager::getTime() {
    const auto& clock = platform::MainLoop::instance().clock();
    const double wall = clock.wallMs();
    const double local = wall + clock.timezoneOffsetMinutes(wall) * 60000.0;
    const auto ms = static_cast<long long>(std::floor(local));
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -1 becomes 86399999, the last millisecond of a day.
    const long long dayMs = ((ms % 86400000) + 86400000) % 86400000;
    return std::to_string(dayMs / 3600000) + ":" + std::to_string(dayMs / 60000 % 60) + ":" +
           std::to_string(dayMs / 1000 % 60) + ":" + std::to_string(dayMs % 1000);
}

bool VIZManager::debugMode() const {
    return consoleMode_ == ConsoleConstants::DEBUG_MODE;
}

double VIZManager::frameRate() const {
    return platform::MainLoop::instance().frameRate();
}

// --- the console interface ---------------------------------------------------------------------

void VIZManager::Trace(const std::vector<std::string>& args) {
    // Live mode silences both the debug output and the on-screen trace; the other modes let them
    // through.
    if (consoleMode_ == ConsoleConstants::LIVE_MODE) {
        return;
    }
    platform::trace(joined(args));
    if (screenTrace_) {
        screenTrace_->traceToScreen(args);
    }
}

void VIZManager::logEntry(const std::string& msg, int type) {
    if (logEnabled_ && log_) {
        log_->logEntry(msg, type);
    }
}

void VIZManager::printConsoleMsg(const std::string& msg, int type, bool autoScroll) {
    if (debugMode() && consoleEnabled_ && console_) {
        console_->printConsoleMsg(msg, type, autoScroll);
    }
}

void VIZManager::registerConsoleCommand(const std::string& command, VIZCommandCallback callback,
                                        const std::string& description, VIZCommandParams params) {
    // The command is dropped, not kept for later, if the console is missing or the mode is not
    // debug at this moment. Switching to debug mode afterwards doesn't bring it back.
    if (debugMode() && consoleEnabled_ && console_) {
        console_->registerCommand(command, std::move(callback), description, params);
    }
}

namespace {
// Shared by the whole process and off at first. Resetting the manager leaves it as it is.
bool gameCommandsOn = false;
} // namespace

void VIZManager::setGameCommandsAllowed(bool allowed) {
    gameCommandsOn = allowed;
}

bool VIZManager::gameCommandsAllowed() {
    return gameCommandsOn;
}

// Offers one command in two consoles. Both call run: the game console hands the answer to print,
// while the overlay's console gets it as the return value and prints nothing through print.
void VIZManager::registerGameCommand(const std::string& command, const std::string& description,
                                     std::size_t maxArgs, const GameCommand& run,
                                     const std::function<void(const std::string&)>& print) {
    if (!gameCommandsOn) {
        return;
    }
    // The game console's list is searched by exact name, so calling this again, for example after
    // the overlay was rebuilt, doesn't add a second entry there.
    const auto& known = r51core::debug::Console::getCommandList();
    const bool registered =
        std::any_of(known.begin(), known.end(),
                    [&](const r51core::debug::ConsoleCommand& c) { return c.name == command; });
    if (!registered) {
        r51core::debug::Console::registerCommand(
            command, [run, print](const std::vector<std::string>& args) { print(run(args)); }, description);
    }
    registerConsoleCommand(
        command,
        [run](const VIZCommandArgs& args) -> std::optional<std::string> {
            std::vector<std::string> words;
            // The overlay passes its own argument type, so the arguments are turned into plain
            // strings first, in order, to suit run.
            for (std::size_t i = 0; i < args.size(); ++i) {
                words.push_back(args.text(i));
            }
            return run(words);
        },
        description, VIZCommandParams{0, maxArgs});
}

void VIZManager::changeAllocatedMemory(double megabytes) {
    if (performance_) {
        (void)performance_->changeAllocatedMemory(megabytes);
    }
}

void VIZManager::registerTweakFunction(const std::string& level, Callback callback, const std::string& name) {
    if (performanceEnabled_ && performance_) {
        performance_->registerTweakFunction(level, std::move(callback), name);
    }
}

void VIZManager::logError(int id, const platform::Error* error, const std::string& customMessage,
                          const std::string& /*level*/) {
    // With error handling off, neither the log entry nor the report is made.
    if (!errorHandlingEnabled_) {
        return;
    }
    // The added line break also goes into the report, so message "x" reaches the handler as "x\n".
    const std::string text = customMessage + "\n";
    logEntry(text + (error != nullptr ? error->message() : ""), ConsoleConstants::LOG_MESSAGE_ERROR);
    if (errorHandler_) {
        errorHandler_->logError(id, text, error);
    }
}

void VIZManager::clearTrace() {
    if (screenTrace_) {
        (void)screenTrace_->clearTrace();
    }
}

// The handler is created and hooked to uncaught errors once, at the first URL that isn't empty;
// later URLs only replace the address. An empty URL turns off logError here but keeps the handler,
// which goes on tracing uncaught errors without posting them.
void VIZManager::setErrorLoggerURL(const std::string& url) {
    errorLoggerURL_ = url;
    if (!url.empty()) {
        if (!errorHandler_) {
            errorHandler_ = std::make_unique<VIZErrorHandler>(*this);
            errorHandler_->init();
        }
        errorHandlingEnabled_ = true;
    } else {
        errorHandlingEnabled_ = false;
    }
    if (errorHandler_) {
        errorHandler_->setErrorLoggerURL(url);
    }
    logEntry("VIZ Error Handler Intialized - Logger URL " + url);
}

// --- set-up ------------------------------------------------------------------------------------

void VIZManager::init(platform::DisplayObject* appMainClassSprite, platform::Stage* stage, int appWidth,
                      int appHeight, Callback showFunction, Callback hideFunction, bool mobileSupport,
                      bool isRetina) {
    appWidth_ = appWidth;
    appHeight_ = appHeight;
    appMainClassSprite_ = appMainClassSprite;
    mobileSupport_ = mobileSupport;
    isRetina_ = isRetina;
    showFunction_ = std::move(showFunction);
    hideFunction_ = std::move(hideFunction);
    stage_ = stage;
    const double uiScale = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    // A factor of zero or below falls back to 1, so sizes multiplied by the scale don't collapse.
    scale_ = uiScale > 0 ? uiScale : 1;
    switcher_ = std::make_unique<VIZComponentSwitcher>();
    // The styles take a whole number, so a scale of 1.5 is passed as 1, while the buttons below
    // get the full 1.5.
    styles_ = VIZStyles::build(static_cast<int>(scale_));

    if (logEnabled_) {
        log_ = std::make_unique<VIZLogger>(*this);
        log_->init();
        logEntry("VIZ Logger initialized");
    }
    if (traceToScreenEnabled_) {
        screenTrace_ = std::make_unique<VIZScreenTrace>(*this);
        screenTrace_->init();
    }
    if (performanceEnabled_) {
        performance_ = std::make_unique<VIZPerformanceMonitor>(*this);
        performance_->init();
    }
    // The console comes last because commands registered without it are dropped. The other panels
    // therefore add theirs in a separate step once it exists.
    if (consoleEnabled_) {
        console_ = std::make_unique<VIZConsole>(*this);
        console_->init();
        if (performance_) {
            performance_->registerConsoleCommands();
        }
        if (log_) {
            log_->registerConsoleCommands();
        }
        if (screenTrace_) {
            screenTrace_->registerConsoleCommands();
        }
    }
    moveActiveToBottom();
    // The mode is read once here: outside debug mode, or without a stage, no key or gesture
    // listeners are added. The stage handles are kept because the destructor has to remove them.
    if (debugMode() && stage_ != nullptr) {
        stageListeners_.push_back(
            stage_->addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) {
                onKeyDown(static_cast<platform::KeyboardEvent&>(e));
            }));
        // Touch devices get a long press in place of the key that opens the console, and swipes to
        // move between panels.
        if (mobileSupport_) {
            stageListeners_.push_back(stage_->addEventListener(
                platform::MouseEvent::MOUSE_DOWN, [this](platform::Event&) { startLongPress(); }));
            stageListeners_.push_back(stage_->addEventListener(
                platform::MouseEvent::MOUSE_UP, [this](platform::Event&) { cancelLongPress(); }));
            platform::Multitouch::setInputMode(platform::Multitouch::GESTURE);
            swipeListener_ = display()->addEventListener(
                platform::TransformGestureEvent::GESTURE_SWIPE, [this](platform::Event& e) {
                    const double offset = static_cast<platform::TransformGestureEvent&>(e).offsetX;
                    // A swipe with offset 1 goes to the previous panel and one with -1 to the
                    // next. When the switcher reports that there is none, the overlay is hidden.
                    if (offset == 1 && !switcher_->showPrev()) {
                        hideVIZ();
                    } else if (offset == -1 && !switcher_->showNext()) {
                        hideVIZ();
                    }
                });
        }
    }
    if (consoleEnabled_) {
        switcher_->addButton(
            " 1 ", [this] { toggleConsole(); }, styles_, scale_);
    }
    if (performanceEnabled_) {
        switcher_->addButton(
            " 2 ", [this] { togglePerformance(); }, styles_, scale_);
    }
    if (logEnabled_) {
        switcher_->addButton(
            " 3 ", [this] { toggleLog(); }, styles_, scale_);
    }
    if (traceToScreenEnabled_) {
        switcher_->addButton(
            " 4 ", [this] { toggleScreenTrace(); }, styles_, scale_);
    }
    if (consoleEnabled_) {
        switcher_->addButton(
            " COPY ", [this] { copyConsoleContent(); }, styles_, scale_);
    }
    if (traceToScreenEnabled_) {
        switcher_->addButton(
            " X ", [this] { hideVIZ(); }, styles_, scale_, true);
    }
    // Returns no text, so the command has no answer to give.
    registerConsoleCommand(
        "hide",
        [this](const VIZCommandArgs&) -> std::optional<std::string> {
            hideVIZ();
            return std::nullopt;
        },
        "hide VIZ display");
}

// Showing and hiding are left to the functions passed to init; without them these calls do
// nothing.
void VIZManager::showVIZ() {
    if (showFunction_) {
        showFunction_();
    }
}

void VIZManager::hideVIZ() {
    if (hideFunction_) {
        hideFunction_();
    }
}

// --- panels ------------------------------------------------------------------------------------

void VIZManager::hideAllPanels() {
    // The parent check skips panels that are not on display, since only an attached one can be
    // removed. The visible flag is cleared in either case, so all four flags are false afterwards.
    auto hide = [this](VIZComponent* p, bool enabled, bool& visible) {
        if (enabled && p != nullptr && p->display()->parent() != nullptr) {
            display()->removeChild(p->display());
        }
        visible = false;
    };
    hide(console_.get(), consoleEnabled_, consoleVisible_);
    hide(performance_.get(), performanceEnabled_, performanceVisible_);
    hide(log_.get(), logEnabled_, logVisible_);
    hide(screenTrace_.get(), traceToScreenEnabled_, screenTraceVisible_);
}

// Opens the panel, or closes it if it is already showing. The flag is a reference to the panel's
// own member, which hideAllPanels also writes, so the order of the steps below matters.
void VIZManager::togglePanel(VIZComponent* panel, bool enabled, bool& visible) {
    if (!debugMode() || !enabled || panel == nullptr) {
        return;
    }
    // Typed text is cleared on both opening and closing, so the command line starts out empty.
    if (panel == console_.get()) {
        console_->clearInput();
    }
    if (visible) {
        hideAllPanels();
        hideVIZ();
        visible = false;
        activePanel_ = nullptr;
        return;
    }
    hideAllPanels();
    display()->addChild(panel->display());
    // One row of buttons serves all panels and moves into whichever is opened. With a panel 1000
    // wide and a row 300 wide, x becomes 600; the buttons then run from 650 to 950, leaving 50
    // free on the right.
    panel->display()->addChild(switcher_->display());
    // The row's width is the extent of its buttons, which start 50 points into it.
    switcher_->display()->setX(panel->panelWidth() - switcher_->display()->width() - 100);
    switcher_->selectButton(panel->switcherIndex());
    // Must follow hideAllPanels, which has just set this same flag to false.
    visible = true;
    if (panel == console_.get()) {
        console_->focusInCommandLine();
    }
    showVIZ();
    // From here on, moving and opacity changes apply to this panel. Closing it sets the pointer to
    // null, and they then do nothing.
    activePanel_ = panel;
}

void VIZManager::toggleConsole() {
    togglePanel(console_.get(), consoleEnabled_, consoleVisible_);
}

void VIZManager::toggleLog() {
    togglePanel(log_.get(), logEnabled_, logVisible_);
}

void VIZManager::togglePerformance() {
    togglePanel(performance_.get(), performanceEnabled_, performanceVisible_);
}

void VIZManager::toggleScreenTrace() {
    togglePanel(screenTrace_.get(), traceToScreenEnabled_, screenTraceVisible_);
}

void VIZManager::copyConsoleContent() {
    if (debugMode() && consoleEnabled_ && console_) {
        console_->copyContent();
    }
}

void VIZManager::moveActiveToTop() {
    if (activePanel_ != nullptr) {
        activePanel_->display()->setY(0);
    }
}

void VIZManager::moveActiveToBottom() {
    if (activePanel_ != nullptr) {
        // Puts the panel's lower edge on the overlay's: with a height of 768 and a panel of 160, y
        // becomes 608.
        activePanel_->display()->setY(appHeight_ - activePanel_->panelHeight());
    }
}

void VIZManager::changeActiveOpacity(int step) {
    if (activePanel_ == nullptr) {
        return;
    }
    // A step past either end is refused, not clamped: 1.0 plus 0.1 and 0.1 minus 0.1 both leave
    // the opacity unchanged. The panel thus can't be made fully invisible this way.
    const double next = activePanel_->display()->alpha() + 0.1 * step;
    // The bounds compare with a margin so that ten steps of 0.1 reach 1.0 and 0.1 again.
    if (next < 1.1 - 1e-9 && next >= 0.1 - 1e-9) {
        activePanel_->display()->setAlpha(next);
    }
}

// --- keys and gestures -------------------------------------------------------------------------

void VIZManager::onKeyDown(platform::KeyboardEvent& e) {
    // Checked again for each key, because the mode may have changed since the listener was added.
    if (!debugMode()) {
        return;
    }
    // Works without modifier keys. The event is stopped here so that the character isn't typed
    // into a field and later listeners on the stage don't see the key.
    if (e.keyCode == platform::Keyboard::BACKQUOTE) {
        e.preventDefault();
        e.stopImmediatePropagation();
        toggleConsole();
        return;
    }
    if (!e.ctrlKey || !e.shiftKey) {
        return;
    }
    // Reached only with both Ctrl and Shift held. Codes 49 to 52 open the panels in the same order
    // as the switcher buttons 1 to 4.
    switch (e.keyCode) {
    case 38:
        moveActiveToTop();
        break;
    case 40:
        moveActiveToBottom();
        break;
    case 49:
        toggleConsole();
        break;
    case 50:
        togglePerformance();
        break;
    case 51:
        toggleLog();
        break;
    case 52:
        toggleScreenTrace();
        break;
    case 187:
        changeActiveOpacity(1);
        break;
    case 189:
        changeActiveOpacity(-1);
        break;
    default:
        break;
    }
}

// A new press replaces a pending one, so at most one timer runs. Releasing before 2000 ms cancels
// it and the console stays as it was.
void VIZManager::startLongPress() {
    cancelLongPress();
    longPressTask_ = platform::MainLoop::instance().callAfter(LONG_PRESS_MS, [this] {
        // The task has already fired, so its id is cleared first; the release that follows then
        // finds nothing to cancel.
        longPressTask_ = 0;
        toggleConsole();
    });
}

// An id of 0 means that no press is pending, which makes repeated calls harmless.
void VIZManager::cancelLongPress() {
    if (longPressTask_ != 0) {
        platform::MainLoop::instance().cancel(longPressTask_);
        longPressTask_ = 0;
    }
}

} // namespace vess::viz
