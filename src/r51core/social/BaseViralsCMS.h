#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/ViralTemplateVO.h"
#include "platform/amf/Value.h"
#include "r51core/social/ViralVO.h"

namespace r51core::social {

// The viral template store: template rows by key, turned with template values into virals.
// Subclasses load the rows (`loadViralVOs`) and hand them to `onViralVOsLoaded`.
class BaseViralsCMS {
public:
    virtual ~BaseViralsCMS() = default;
    BaseViralsCMS(const BaseViralsCMS&) = delete;
    BaseViralsCMS& operator=(const BaseViralsCMS&) = delete;

    // Null (one log line) before the rows are in, or for a key without a row.
    [[nodiscard]] ViralVOPtr getViralVO(const std::string& key,
                                        const platform::amf::Value& templateValues) const;
    [[nodiscard]] bool isInitialized() const { return initialized_; }
    // The row of a key, or null.
    [[nodiscard]] std::shared_ptr<const ::backend::VO::ViralTemplateVO>
    templateFor(const std::string& key) const;

protected:
    BaseViralsCMS() = default;
    // Subclasses call this at the end of their construction (a base constructor cannot reach
    // their override). The base versions throw the abstract-operation error.
    void start() { loadViralVOs(); }
    virtual void loadViralVOs();
    virtual void
    onViralVOsLoaded(const std::vector<std::shared_ptr<const ::backend::VO::ViralTemplateVO>>& rows);
    [[nodiscard]] ViralVOPtr createViralVOFromTemplate(const ::backend::VO::ViralTemplateVO& row,
                                                       const platform::amf::Value& templateValues) const;
    // The player's active server type, the first half of a viral's `data`.
    [[nodiscard]] virtual std::uint32_t activeServerType() const { return 0; }

    std::map<std::string, std::shared_ptr<const ::backend::VO::ViralTemplateVO>> templates_;
    bool initialized_ = false;
};

} // namespace r51core::social
