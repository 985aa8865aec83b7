#pragma once

#include <memory>
#include <vector>

#include "backend/VO/VazViralVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::managers {

// The story posts' templates: the static data's "VazViralVO" rows, asked for once the rules are in
// and kept in the order they were delivered.
class VazViralManager final : public platform::Singleton<VazViralManager> {
    friend Singleton;

public:
    using Rows = std::vector<std::shared_ptr<backend::VO::VazViralVO>>;

    // Empties the list; asks for the rows now when the rules are in, else at "rules_loaded_event".
    void initialize();
    // No rows and no longer waiting.
    void reset();

    [[nodiscard]] const Rows& rows() const { return rows_; }
    [[nodiscard]] bool waitingForRules() const { return rulesListener_.active(); }

private:
    VazViralManager() = default;
    void requestRows();
    void stopWaiting();

    Rows rows_;
    platform::ScopedListener rulesListener_;
    VessXmlStaticDataManager::CallbackId request_ = 0;
};

} // namespace vess::managers
