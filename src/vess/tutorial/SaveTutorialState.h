#pragma once

#include <cstdint>
#include <memory>

#include "vess/tutorial/datatypes/TutorialsVO.h"

namespace vess::tutorial {

// One save of a tutorial as played: "user.markTutorial" with its type and mask. A refused call is
// sent again up to `TutorialManager::SAVE_RETRIES` times; after the last refusal the bits stay as
// they were, the failure is logged and the manager's save-failed hooks are called once. Held by the
// callbacks of its call in flight, so it lives until its last reply.
class SaveTutorialState : public std::enable_shared_from_this<SaveTutorialState> {
public:
    // Sends the first call.
    static void start(const datatypes::TutorialsVO& tutorial);

    [[nodiscard]] const datatypes::TutorialsVO& tutorial() const { return tutorial_; }

private:
    explicit SaveTutorialState(datatypes::TutorialsVO tutorial) : tutorial_(std::move(tutorial)) {}
    void send();
    void onSuccess();
    void onFailure();

    datatypes::TutorialsVO tutorial_;
    int failures_ = 0;
    std::uint64_t startUp_ = 0;
};

} // namespace vess::tutorial
