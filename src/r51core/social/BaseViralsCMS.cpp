/*
 * Turns stored viral templates into messages filled with the caller's values. Loading the rows is
 * left to child classes; getViralVO() then finds a row by key and builds a new message from it.
 * Until initialized_ is set each lookup yields null, so loading must come first.
 */
#include "r51core/social/BaseViralsCMS.h"

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/Error.h"
#include "r51core/utils/StringUtils.h"

namespace r51core::social {

namespace {
constexpr const char* ABSTRACT = "Abstract Function needs to be overridden in Child Classes";
}

// Throws unless a child class overrides it, as does onViralVOsLoaded().
void BaseViralsCMS::loadViralVOs() {
    throw platform::Error(ABSTRACT);
}

void BaseViralsCMS::onViralVOsLoaded(
    const std::vector<std::shared_ptr<const backend::VO::ViralTemplateVO>>&) {
    throw platform::Error(ABSTRACT);
}

std::shared_ptr<const backend::VO::ViralTemplateVO> BaseViralsCMS::templateFor(const std::string& key) const {
    const auto it = templates_.find(key);
    return it == templates_.end() ? nullptr : it->second;
}

// Returns null, after a log line, both before initialization and for an unknown key, so callers
// must check the result.
ViralVOPtr BaseViralsCMS::getViralVO(const std::string& key,
                                     const platform::amf::Value& templateValues) const {
    if (!initialized_) {
        korvex::KorvexHub::log().info("BaseViralsCMS", "Viral CMS not Initialized");
        return nullptr;
    }
    const auto row = templateFor(key);
    if (!row) {
        korvex::KorvexHub::log().info("BaseViralsCMS", "Unknown viral key %s", key);
        return nullptr;
    }
    return createViralVOFromTemplate(*row, templateValues);
}

ViralVOPtr BaseViralsCMS::createViralVOFromTemplate(const backend::VO::ViralTemplateVO& row,
                                                    const platform::amf::Value& templateValues) const {
    using backend::VO::textOf;
    const auto fill = [&](std::string text) {
        return utils::StringUtils::createsStringWithTemplateData(std::move(text), templateValues);
    };
    auto viral = std::make_shared<ViralVO>();
    // Key and kind are copied as they stand; the texts below go through the template values.
    viral->viralTemplatekey = textOf(row.key);
    viral->kind = textOf(row.kind);
    viral->image_url = fill(textOf(row.image_url));
    viral->message = fill(row.messageTemplate());
    viral->title = fill(row.titleTemplate());
    viral->action = fill(row.actionTemplate());
    viral->description = fill(row.descriptionTemplate());
    viral->trackCode = fill(textOf(row.track_code));
    // Uses the filled track code and so must come after it: server type 2 and code "abc" give
    // "2,abc".
    viral->data = std::to_string(activeServerType()) + "," + viral->trackCode;
    return viral;
}

} // namespace r51core::social
