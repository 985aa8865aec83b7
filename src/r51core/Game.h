#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "korvex/SprintfArg.h"
#include "platform/amf/Value.h"
#include "r51core/IR51App.h"
#include "r51core/IStartupProgressSource.h"
#include "r51core/StartupProgress.h"
#include "r51core/debug/IConsole.h"

namespace platform {
class DisplayObject;
class Stage;
} // namespace platform

namespace r51core::backend {
class DataManager;
class NetController;
} // namespace r51core::backend

namespace r51core {

// The application object: the static access points every part of the game reaches (launch
// parameters, debug trace, application size), and the start-up template its subclass fills. A
// start runs initializeApp -> preInitialize (the subclass) -> onPreInitialize (framework, data
// manager, profiles, init mode, catalogue and loader, popup manager, catalogue load) -> on the
// catalogue: initGameXmlStaticDataManager, initializeGameAssetsDownloadManager -> (the subclass)
// initMainManagers -> startup at progress 100.
//
// Only one start runs at a time. Every asynchronous step of the chain (a loader callback, a
// deferred call, a reply) holds the start generation it was queued in; once a soft restart has
// begun a newer start, the stale step does nothing (see `guard`).
class Game : public IR51App, public IStartupProgressSource {
public:
    // The role classes the framework reaches the game's specialisations through.
    using DataManagerClass = std::function<backend::DataManager*()>;

    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Not a singleton: the running application object, which a subclass makes; null before one is.
    [[nodiscard]] static Game* instance();

    // --- start generation
    // Moves to a new start: every step guarded with an older generation is dropped from now on.
    static std::uint64_t beginStart();
    [[nodiscard]] static std::uint64_t startGeneration();
    // `fn` wrapped so that it runs only while the start it was made in is still the current one.
    [[nodiscard]] static std::function<void()> guard(std::function<void()> fn);
    template <class... A>
    [[nodiscard]] static std::function<void(A...)>
    guardArgs(std::type_identity_t<std::function<void(A...)>> fn) {
        const std::uint64_t generation = startGeneration();
        return [generation, fn = std::move(fn)](A... a) {
            if (generation == startGeneration()) {
                fn(a...);
            }
        };
    }

    // --- the start-up template
    // Keeps the gateway controller (null: the controller's singleton) and begins a start.
    void initializeApp() override { initializeApp(nullptr); }
    void initializeApp(backend::NetController* netController);
    // The end of a start, once the progress reads 100. The base has no host page on devices.
    void startup() override;
    [[nodiscard]] std::int32_t startupProgressPercentComplete() override;
    void resetProgress();

    [[nodiscard]] bool isloadStartedForAssets() const override;
    [[nodiscard]] int getPercentAssetsDownloaded() const override;
    [[nodiscard]] int checkResourcePartPercent(int assetsPercent) const override {
        return assetsPercent + 20;
    }
    [[nodiscard]] bool amfRequestSended() const { return progress_.amfRequestSended(); }
    // What the last read of the progress gave, without reading it again.
    [[nodiscard]] std::int32_t progressShown() const { return progress_.lastGiven(); }

    // The application name analytics use.
    std::string appName;

    // A catalogue whose content does not parse is fetched again without its stored copy, this many
    // times per start; after that it counts as a catalogue that cannot be loaded.
    static constexpr int CATALOG_PARSE_RETRIES = 2;

    // The launch parameters. Throws "flashVars not inited, " until they have been set.
    [[nodiscard]] static const platform::amf::Value& getFlashVars();
    // Sets the launch parameters (the fetched configuration or the offline set); from then on they
    // are readable for the life of the process, and a later set replaces them.
    static void setFlashVars(platform::amf::Value flashVars);
    [[nodiscard]] static bool flashVarsInited();

    // The console that receives Trace output; null sends it to the debug output.
    static void setConsole(std::shared_ptr<debug::IConsole> console);
    [[nodiscard]] static const std::shared_ptr<debug::IConsole>& console();

    // Hands the argument texts to the console; without one, writes them joined by spaces.
    static void TraceArgs(const std::vector<std::string>& args);
    template <class... Args> static void Trace(const Args&... args) {
        TraceArgs(std::vector<std::string>{textOf(korvex::SprintfArg(args))...});
    }

    // The application's design-space size, which popups centre in and the dim overlay covers. The
    // start-up sets it; 0 until then.
    [[nodiscard]] static double appWidth();
    [[nodiscard]] static double appHeight();
    static void setAppWidth(double width);
    static void setAppHeight(double height);

    // The launch parameter `socialNetwork`, copied at every start.
    [[nodiscard]] static const std::string& socialNetwork();

    // Back to the state at the start of the process.
    static void reset();

protected:
    // Only a subclass makes the application object; it becomes `instance()` for its lifetime.
    Game();

    // Hooks, in the order the template calls them (base behaviour in the definitions).
    virtual void preInitialize();
    virtual void onPreInitialize();
    virtual void assertFlashVars();
    virtual void pushProfiles();
    virtual void setInitMode();
    virtual void initPopupManager();
    virtual void initGameXmlStaticDataManager() {}
    virtual void initializeGameAssetsDownloadManager() {}
    virtual void initMainManagers();
    // A catalogue that cannot be loaded (its retries spent): the start goes no further.
    virtual void onCatalogUnavailable() {}
    // The main object and stage `R51::init` keeps at the first start.
    [[nodiscard]] virtual platform::DisplayObject* mainObject() { return nullptr; }
    [[nodiscard]] virtual platform::Stage* mainStage() { return nullptr; }

    // Framework initialisation when it has not run yet, then the asset catalogue and the loader
    // made anew, the loader resolving addresses through the catalogue. The forced update popup of a
    // stopped start needs both before the catalogue file has been asked for.
    void initFramework();
    void initAssetCatalogAndLoader();
    void loadCatalogFile(bool removeStoredCopy = false);
    void onCatalogSuccess();
    void onCatalogFailure();

    DataManagerClass dataManagerClass;
    backend::NetController* netController_ = nullptr;

private:
    [[nodiscard]] static std::string textOf(const korvex::SprintfArg& arg);

    StartupProgress progress_{*this};
    int catalogParseFailures_ = 0;
};

} // namespace r51core
