/*
 * Answers for the revisits when nothing is installed, through one shared object without state.
 */
#include "vess/managers/RevisitStatus.h"

namespace vess::managers {

namespace {

class NoRevisits final : public IRevisitStatus {
public:
    void initRevisitInfoForIsland(const std::string&) override {}
    [[nodiscard]] bool isRevisitActive(const std::optional<std::string>&) const override { return false; }
    [[nodiscard]] bool isSceneVisible(const backend::VO::SceneVO&) const override { return false; }
    // Negative, so it cannot be mistaken for a place in the chain; test it before using it as an
    // index.
    [[nodiscard]] int getActiveQuestIndex() override { return -1; }
};

} // namespace

IRevisitStatus& RevisitStatus::none() {
    static NoRevisits none;
    return none;
}

} // namespace vess::managers
