#pragma once

namespace backend::seams {

// What the game's main class answers for everyone: whether the start-up has finished, the soft
// restart, and its loading overlay.
class IGameRoot {
public:
    virtual ~IGameRoot() = default;
    // From the start-up's last step until a soft restart begins.
    [[nodiscard]] virtual bool isGameFullyLoaded() const = 0;
    // The one way to ask for a soft restart.
    virtual void forceGameRefresh() = 0;
    // Hides the loading overlay at once, when there is one.
    virtual void hideLoadingOverlay() = 0;
    // The world map has reported ready: the splash may hide. The root's own `worldLoaded` answers
    // it; a stand-in root has no splash to tell, which is why this one has its body here.
    virtual void worldLoaded() {}
};

} // namespace backend::seams
