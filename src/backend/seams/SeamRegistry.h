#pragma once

#include <cstddef>
#include <memory>
#include <tuple>

#include "platform/core/Singleton.h"

namespace backend::seams {

class IConnectionTexts;
class IGameRoot;
class IKingdomScenes;
class IPopupFront;
class ITracker;
class ITutorialProbe;
class IVxkManager;

// The interfaces a library below the game calls up through: the framework, the back end and the
// social SDK cannot include the game, so each need of theirs is one small interface here that the
// game implements and its install table sets. Each seam has a default that does the least harm and
// logs, at the most verbose level, what it drops; it answers only where nothing is installed (a
// lower library's own tests), since the game installs every seam before its first start. Game code
// that needs another part of the game has it handed in or calls it, not through here.
//
//     SeamRegistry::instance().get<IPopupFront>().showMaxEnergyAlert();
//     auto previous = SeamRegistry::instance().set<IPopupFront>(std::make_shared<GamePopupFront>());
//
// The installed implementations are wiring, not state: a soft restart keeps them; only a new
// process starts without them.
class SeamRegistry : public platform::Singleton<SeamRegistry, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    template <class Seam> [[nodiscard]] Seam& get() const { return *std::get<std::shared_ptr<Seam>>(seams_); }
    // Installs `implementation` (null puts the default back) and returns the one it replaces.
    template <class Seam> std::shared_ptr<Seam> set(std::shared_ptr<Seam> implementation) {
        auto& slot = std::get<std::shared_ptr<Seam>>(seams_);
        auto previous = std::move(slot);
        slot = implementation ? std::move(implementation) : std::get<std::shared_ptr<Seam>>(defaults_);
        return previous;
    }
    // True while the seam holds its null object: nothing has been installed, or it was taken back.
    template <class Seam> [[nodiscard]] bool isDefault() const {
        return std::get<std::shared_ptr<Seam>>(seams_) == std::get<std::shared_ptr<Seam>>(defaults_);
    }
    // True when something outside the registry holds the seam's default: an installed
    // implementation that wraps the slot's previous holder while that was the default forwards to
    // it, and drops what it forwards.
    template <class Seam> [[nodiscard]] bool isDefaultHeldOutside() const {
        return std::get<std::shared_ptr<Seam>>(defaults_).use_count() > (isDefault<Seam>() ? 2 : 1);
    }
    // How many seams the registry has slots for.
    [[nodiscard]] static constexpr std::size_t size() { return std::tuple_size_v<Seams>; }
    // Every seam back to its default: the wiring of a process in which nothing was installed.
    void restoreDefaults() { seams_ = defaults_; }
    void reset() { restoreDefaults(); }

    SeamRegistry(const SeamRegistry&) = delete;
    SeamRegistry& operator=(const SeamRegistry&) = delete;

private:
    SeamRegistry();

    using Seams = std::tuple<std::shared_ptr<IConnectionTexts>, std::shared_ptr<IGameRoot>,
                             std::shared_ptr<IKingdomScenes>, std::shared_ptr<IPopupFront>,
                             std::shared_ptr<ITracker>, std::shared_ptr<ITutorialProbe>,
                             // The social SDK's Google Plus side.
                             std::shared_ptr<IVxkManager>>;
    // The null objects are stateless, so one of each serves every restore.
    const Seams defaults_;
    Seams seams_;
};

} // namespace backend::seams
