/*
 * Turns a scene kind into a new input handler and a new gameplay controller. Each make function
 * looks the kind up in its own table of makers, falls back to the "regular" entry after an info
 * log, and calls the maker it found. The two tables are separate, so a kind can be known to one
 * and not to the other: "lsd_timed" has an input maker but no controller maker, and so gets the
 * regular controller and one log line.
 */
#include "vess/HOG/managers/HogPlayFactory.h"

#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/HOG/UIEventHandlers/NormalHogUIEventHandler.h"
#include "vess/HOG/controllers/InklingGamePlayController.h"
#include "vess/HOG/controllers/NormalHogGamePlayController.h"

namespace vess::HOG::managers {

namespace {

// Key of the fallback entry, which both tables must hold.
constexpr const char* REGULAR = "regular";

const r51core::debug::LogReporter& reporter() {
    static const auto r = r51core::debug::LogReporter::ofClass<HogPlayFactory>();
    return r;
}

std::unique_ptr<UIEventHandlers::HogBaseUIEventHandler> normalHandler(double width, double height) {
    return UIEventHandlers::HogBaseUIEventHandler::make<UIEventHandlers::NormalHogUIEventHandler>(width,
                                                                                                  height);
}

std::unique_ptr<controllers::HogBaseGamePlayController>
normalController(const HogPlayFactory::ObjectMap& objects) {
    return controllers::HogBaseGamePlayController::create<controllers::NormalHogGamePlayController>(objects);
}

} // namespace

// The table is built on the first call and handed out by reference, so an entry added or replaced
// through it holds for every later module of the process.
std::map<std::string, HogPlayFactory::HandlerMaker>& HogPlayFactory::handlerMakers() {
    // "std" has its silhouette handler once the special modes are built.
    static std::map<std::string, HandlerMaker> makers = {
        {REGULAR, normalHandler},     {"inkling", normalHandler},           {"lsd_keyword", normalHandler},
        {"lsd_timed", normalHandler}, {"lsd_combo_trigger", normalHandler},
    };
    return makers;
}

// Here "inkling" has a controller of its own, although its input is handled as in a regular scene.
std::map<std::string, HogPlayFactory::ControllerMaker>& HogPlayFactory::controllerMakers() {
    // The three special kinds have their special-object controller once the special modes are built.
    static std::map<std::string, ControllerMaker> makers = {
        {REGULAR, normalController},
        {"std", normalController},
        {"inkling",
         [](const ObjectMap& objects) {
             return controllers::HogBaseGamePlayController::create<controllers::InklingGamePlayController>(
                 objects);
         }},
    };
    return makers;
}

std::unique_ptr<UIEventHandlers::HogBaseUIEventHandler>
HogPlayFactory::makeUIEventHandler(const std::string& kind, double width, double height) {
    auto& makers = handlerMakers();
    auto it = makers.find(kind);
    if (it == makers.end()) {
        r51core::debug::Logger::info(reporter(), "makeUIEventHandler",
                                     "no input handler of kind \"" + kind + "\" yet: it plays as regular");
        // This second lookup is not checked before it is used, so "regular" must never be taken
        // out of the table.
        it = makers.find(REGULAR);
    }
    return it->second(width, height);
}

std::unique_ptr<controllers::HogBaseGamePlayController>
HogPlayFactory::makeGamePlayController(const std::string& kind, const ObjectMap& objects) {
    auto& makers = controllerMakers();
    auto it = makers.find(kind);
    if (it == makers.end()) {
        r51core::debug::Logger::info(reporter(), "makeGamePlayController",
                                     "no gameplay controller of kind \"" + kind +
                                         "\" yet: it plays as regular");
        // As with the handlers, the call below relies on this entry being present.
        it = makers.find(REGULAR);
    }
    return it->second(objects);
}

} // namespace vess::HOG::managers
