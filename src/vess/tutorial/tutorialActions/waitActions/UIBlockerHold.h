#pragma once

namespace vess::tutorial::tutorialActions::waitActions {

// A wait's one share of the UI blocker, which is counted: raised at most once and lowered at most
// once, whether the wait ends or is reset, so no count is left behind by a reset and none taken
// from another holder by a second release.
class UIBlockerHold {
public:
    UIBlockerHold() = default;
    ~UIBlockerHold() { lower(); }
    UIBlockerHold(const UIBlockerHold&) = delete;
    UIBlockerHold& operator=(const UIBlockerHold&) = delete;

    void raise();
    void lower();
    [[nodiscard]] bool raised() const { return raised_; }

private:
    bool raised_ = false;
};

} // namespace vess::tutorial::tutorialActions::waitActions
