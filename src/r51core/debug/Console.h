#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "r51core/debug/ConsoleCommand.h"

namespace platform {
class Stage;
class DisplayObject;
} // namespace platform

namespace r51core::debug {

class Stats;
class UIAppender;

// The framework's keyboard console: a registry of named commands, a line processor and the
// built-in commands help, fps, verbose, listDisplayObjects and liveObjects. Commands may be registered before
// `init`. `init` also starts the appender logger, whose UIAppender shows the log viewer on the
// backquote key.
//
// The game never starts it; the desktop program does with its --console option, by calling
// `Console::instance().init(stage)` once the stage exists.
// The registry and the started console live for the process, as the program starts the console
// once; tests return both to nothing.
class Console : public platform::Singleton<Console, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    // Registers under the lower-cased name, replacing a command of that name. A missing callback,
    // an empty name or a name with a space is logged as an error but registered all the same.
    static void registerCommand(const std::string& name, ConsoleCommand::Callback callback,
                                std::optional<std::string> docs = std::nullopt);
    // Sorted by name, comparing character codes.
    [[nodiscard]] static const std::vector<ConsoleCommand>& getCommandList();
    static void processLine(const std::string& line);

    [[nodiscard]] static int verbosity();
    static void setVerbosity(int level);

    // "liveObjects": one line with the live display objects (both trees), textures and event
    // listeners. Started with the console, and by a script run, which reads its answer.
    static constexpr const char* LIVE_OBJECTS = "liveObjects";
    static void registerLiveObjectsCommand();
    [[nodiscard]] static std::string liveObjectsLine();
    // "liveObjects byClass" adds these: one line per display object class and one per listener
    // holder's class and event type, each with its count, so two readings can be compared line by line.
    [[nodiscard]] static std::vector<std::string> liveObjectsByClassLines();

    // Starts the console on `stage`, which must outlive it (the stage lives as long as the process).
    // A second call does nothing.
    void init(platform::Stage& stage);
    [[nodiscard]] bool initialized() const { return stage_ != nullptr; }
    [[nodiscard]] const std::shared_ptr<Stats>& stats() const { return stats_; }
    [[nodiscard]] const std::shared_ptr<UIAppender>& appender() const { return appender_; }

    static void reset();

private:
    Console() = default;
    void fps(const std::vector<std::string>& args);
    void listDisplayObjects() const;

    platform::Stage* stage_ = nullptr;
    std::shared_ptr<Stats> stats_;
    std::shared_ptr<UIAppender> appender_;
};

} // namespace r51core::debug
