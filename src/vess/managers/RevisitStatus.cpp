#include "vess/managers/RevisitStatus.h"

namespace vess::managers {

namespace {

class NoRevisits final : public IRevisitStatus {
public:
    void initRevisitInfoForIsland(const std::string&) override {}
    [[nodiscard]] bool isRevisitActive(const std::optional<std::string>&) const override { return false; }
    [[nodiscard]] bool isSceneVisible(const backend::VO::SceneVO&) const override { return false; }
    [[nodiscard]] int getActiveQuestIndex() override { return -1; }
};

IRevisitStatus*& installed() {
    static IRevisitStatus* status = nullptr;
    return status;
}

} // namespace

IRevisitStatus& RevisitStatus::get() {
    static NoRevisits none;
    IRevisitStatus* status = installed();
    return status != nullptr ? *status : none;
}

void RevisitStatus::install(IRevisitStatus* status) {
    installed() = status;
}

} // namespace vess::managers
