#pragma once

namespace vess::device {

// What the update prompts need of the start-up before the update popup can open.
class IUpdatePromptHost {
public:
    virtual ~IUpdatePromptHost() = default;
    // The forced form opens before the framework sequence: the framework, the asset catalogue and
    // loader, and the popup manager must be made ready for the popup's art and queue. The optional
    // form opens in a running game and needs nothing.
    virtual void prepareForUpdatePopup(bool forced) = 0;
    // The tutorial, which sits above the device: the optional offer waits until none plays and the
    // first one is played.
    [[nodiscard]] virtual bool isTutorialPlaying() const = 0;
    [[nodiscard]] virtual bool isFirstTutorialPlayed() const = 0;
};

} // namespace vess::device
