/*
 * Holds the process-wide launch parameters, console, sizes and start number behind static
 * accessors, and runs the base half of the start-up sequence. The statics share one State record,
 * while the progress, the gateway controller and the catalogue failure count belong to the
 * application object. Control enters at initializeApp, passes through the subclass's preInitialize
 * and reaches onPreInitialize, which prepares the managers and requests the catalogue. The loader
 * then answers through callbacks tied to the start number, leading either to the two game-data
 * hooks or to onCatalogUnavailable. setFlashVars has to run before onPreInitialize, because the
 * checks there read the parameters.
 */
#include "r51core/Game.h"

#include "korvex/sprintf.h"
#include "platform/codec/Xml.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/AssetDescriptorEnum.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/backend/DataManager.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/DecideLoadingSequenceManager.h"

namespace r51core {

namespace {
struct State {
    platform::amf::Value flashVars;
    bool inited = false;
    std::shared_ptr<debug::IConsole> console;
    double appWidth = 0;
    double appHeight = 0;
    std::string socialNetwork;
    // Not owned: the constructor stores the object here and its destructor clears it.
    Game* instance = nullptr;
    // Starts are counted for the life of the process, so a generation is never reused.
    std::uint64_t generation = 0;
};
// Built on first use, which also registers the reset, so nothing is tracked until some accessor
// has been called.
State& state() {
    static State s;
    // The launch parameters and the console are the process's: a soft restart keeps them.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::Game", [] { Game::reset(); }, platform::ProcessReset::Scope::Process);
    return s;
}
} // namespace

const platform::amf::Value& Game::getFlashVars() {
    if (!state().inited) {
        throw platform::Error("flashVars not inited, ");
    }
    // This is a reference into the shared state, so a later setFlashVars or reset changes what a
    // holder of it sees.
    return state().flashVars;
}

void Game::setFlashVars(platform::amf::Value flashVars) {
    state().flashVars = std::move(flashVars);
    state().inited = true;
}

bool Game::flashVarsInited() {
    return state().inited;
}

void Game::setConsole(std::shared_ptr<debug::IConsole> console) {
    state().console = std::move(console);
}

const std::shared_ptr<debug::IConsole>& Game::console() {
    return state().console;
}

void Game::TraceArgs(const std::vector<std::string>& args) {
    if (state().console) {
        state().console->Trace(args);
        return;
    }
    // Without a console, {"a", "b"} goes out as the single line "a b", and an empty list as an
    // empty line.
    std::string line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        line += args[i];
    }
    platform::trace(line);
}

std::string Game::textOf(const korvex::SprintfArg& arg) {
    return korvex::sprintf("%s", {arg});
}

double Game::appWidth() {
    return state().appWidth;
}

double Game::appHeight() {
    return state().appHeight;
}

void Game::setAppWidth(double width) {
    state().appWidth = width;
}

void Game::setAppHeight(double height) {
    state().appHeight = height;
}

const std::string& Game::socialNetwork() {
    return state().socialNetwork;
}

void Game::reset() {
    // The application object outlives a test's reset when it is still alive; the generation only
    // ever moves forward, so guarded steps of a reset process never come back to life.
    Game* alive = state().instance;
    // Must be read before the record is replaced, since State{} puts the counter back to 0. A
    // reset at generation 4 leaves 5, so steps guarded with 4 stay dropped.
    std::uint64_t generation = state().generation + 1;
    state() = State{};
    state().instance = alive;
    state().generation = generation;
}

// --- application object ---------------------------------------------------------------------

Game::Game() {
    // A second object fails before it registers. Its destructor never runs, because construction
    // did not finish, so the first one stays current.
    if (state().instance != nullptr) {
        throw platform::Error("Game is a singleton: one application object per process");
    }
    state().instance = this;
}

Game::~Game() {
    if (state().instance == this) {
        state().instance = nullptr;
    }
}

// Not a singleton: the application object that is running, or null.
Game* Game::instance() {
    return state().instance;
}

std::uint64_t Game::beginStart() {
    return ++state().generation;
}

std::uint64_t Game::startGeneration() {
    return state().generation;
}

// The number is taken when the step is wrapped and compared when it is called. A step wrapped at 3
// does nothing once beginStart has moved the count to 4.
std::function<void()> Game::guard(std::function<void()> fn) {
    const std::uint64_t generation = startGeneration();
    return [generation, fn = std::move(fn)] {
        if (generation == startGeneration()) {
            fn();
        }
    };
}

void Game::initializeApp(backend::NetController* netController) {
    // Stored before the hook runs, because onPreInitialize reads it to choose between this
    // controller and the singleton.
    netController_ = netController;
    preInitialize();
}

void Game::preInitialize() {
    throw platform::Error("only call from override - ");
}

void Game::assertFlashVars() {
    const auto& vars = getFlashVars();
    static const std::pair<const char*, const char*> kRequired[] = {
        {"socialNetwork", "Social Network in Flash Vars needs to be set."},
        {"userLoadProfile", "userLoadProfile in Flash Vars needs to be set."},
        {"gameVersion", "gameVersion in Flash Vars needs to be set."},
        {"catalogVersion", "catalogVersion in Flash Vars needs to be set."},
        {"catalogAssetsXmlUrl", "catalogAssetsXmlUrl in Flash Vars needs to be set."},
        {"biLogThreshold", "biLogThreshold in Flash Vars needs to be set."},
    };
    // Everything is checked before anything is logged, so a failing start logs nothing half-way.
    for (const auto& [key, message] : kRequired) {
        const auto& v = vars.get(key);
        // Absent, null and empty values all fail alike. Only emptiness is tested, so a value whose
        // text is "0" passes.
        if (v.isNullish() || v.asString().empty()) {
            throw platform::Error(message);
        }
    }
    static const std::pair<const char*, const char*> kLogged[] = {
        {"socialNetwork", "socialNetwork: "},
        {"userLoadProfile", "user load profile: "},
        {"gameVersion", "gameVersion: "},
        {"catalogVersion", "catalogVersion: "},
        {"catalogAssetsXmlUrl", "catalogAssetsXmlUrl: "},
        {"biLogThreshold", "biLogThreshold: "},
    };
    for (const auto& [key, prefix] : kLogged) {
        R51::logger().log(R51LogLevel::LOG_LEVEL_PRINT, "[object Game]", prefix + vars.get(key).asString());
    }
}

// The base version ends the start with an exception, as do setInitMode and initPopupManager, so a
// subclass that uses onPreInitialize has to override all three.
void Game::pushProfiles() {
    throw platform::Error("only call from override");
}

void Game::setInitMode() {
    throw platform::Error("Must be overridden in child class");
}

void Game::initPopupManager() {
    throw platform::Error("initPopupManager must be overridden to initialize with specific layer");
}

void Game::initMainManagers() {
    // progress_ is private, so an override has to call this base version for the requests to be
    // marked as sent.
    progress_.setAmfRequestSended();
}

bool Game::isloadStartedForAssets() const {
    throw platform::Error("Must be overridden in child class");
}

int Game::getPercentAssetsDownloaded() const {
    throw platform::Error("Must be overridden in child class");
}

std::int32_t Game::startupProgressPercentComplete() {
    return progress_.startupProgressPercentComplete();
}

void Game::resetProgress() {
    progress_.resetProgress();
}

void Game::startup() {
    // The host-page callbacks and the "game loaded" notification belong to the web build's bridge;
    // a device has no host page.
}

void Game::initFramework() {
    if (!R51::initialized()) {
        R51::init(mainObject(), mainStage(), true);
    }
}

void Game::initAssetCatalogAndLoader() {
    auto& catalog = assets::AssetsCatalog::instance();
    auto& loader = assets::AssetsLoaderManager::instance();
    // Both are emptied before either is set up again, so nothing from an earlier start carries
    // over. The resolver looks the catalogue up at each call and keeps no reference to it.
    catalog.reset();
    loader.reset();
    catalog.initialize();
    loader.initialize(
        [](const assets::IAssetDescriptor& ad) { return assets::AssetsCatalog::instance().getAssetURL(ad); });
}

void Game::onPreInitialize() {
    // Comes first because assertFlashVars writes to the framework's logger.
    initFramework();
    assertFlashVars();
    state().socialNetwork = getFlashVars().get("socialNetwork").asString();
    // An unset factory would throw its own exception when called, so it is treated like one that
    // returns null, and both end in the same error.
    backend::DataManager* dataManager = dataManagerClass ? dataManagerClass() : nullptr;
    if (dataManager == nullptr) {
        throw platform::Error("invalid data manager");
    }
    dataManager->reset();
    dataManager->initialize(netController_ != nullptr ? *netController_ : backend::NetController::instance());
    pushProfiles();
    setInitMode();
    initAssetCatalogAndLoader();
    initPopupManager();
    // Cleared before the first request, so each start gets its full number of retries.
    catalogParseFailures_ = 0;
    loadCatalogFile();
}

void Game::loadCatalogFile(bool removeStoredCopy) {
    auto ad = assets::AssetDescriptorEnum::catalogAssetsDescriptor();
    // Both callbacks carry the current start number, so an answer that arrives after a newer start
    // or a reset is ignored.
    assets::AssetsLoaderManager::instance().getSingleAsset(
        ad, guardArgs<platform::Event*>([this](platform::Event*) { onCatalogSuccess(); }),
        guardArgs<platform::Event*>([this](platform::Event*) { onCatalogFailure(); }), removeStoredCopy);
}

void Game::onCatalogSuccess() {
    // A completed download may still be unusable. Any exception while reading it becomes text
    // here, and the retry runs after the catch block has ended.
    std::string problem;
    try {
        auto ad = assets::AssetDescriptorEnum::catalogAssetsDescriptor();
        auto xml = assets::AssetsLoaderManager::instance().getContentbyType(ad, "XML").asXml();
        if (!xml) {
            throw platform::Error("the catalogue is not XML");
        }
        assets::AssetsCatalog::instance().addCatalogAssetsXml(*xml);
        if (!managers::DecideLoadingSequenceManager::instance().isInitialized()) {
            throw platform::Error("the loading-sequence decider is not initialised");
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!problem.empty()) {
        Trace(
            "Catalog Assets Issue : THIS SHOULD NOT GET TRIGGERED!  BrokenFile, killing it and trying BACKUP "
            "PLAN number 2.",
            problem);
        // With CATALOG_PARSE_RETRIES at 2, the first and second bad catalogues are fetched again
        // and the third gives up, so at most three are parsed per start.
        if (++catalogParseFailures_ > CATALOG_PARSE_RETRIES) {
            onCatalogFailure();
            return;
        }
        // Passing true drops the stored copy, as otherwise the same broken content could be read
        // back.
        loadCatalogFile(true);
        return;
    }
    // These hooks run outside the try block, so an exception from them is not counted as a broken
    // catalogue and causes no refetch.
    initGameXmlStaticDataManager();
    initializeGameAssetsDownloadManager();
}

// Reached directly when the loader reports a failure, without a retry from here, or after the
// parse retries are used up.
void Game::onCatalogFailure() {
    std::string url =
        flashVarsInited() ? getFlashVars().get("catalogAssetsXmlUrl").asString() : std::string("null");
    R51::logger().log(R51LogLevel::LOG_LEVEL_ERROR, "[object Game]",
                      "catalogAssetsXml did not load from url: " + url, "onCatalogFailure");
    onCatalogUnavailable();
}

} // namespace r51core
