/*
 * Chooses the texts, picture and button of a request's tile from the request's type code and
 * parameter string. of() is the way in: it switches on the type, lets small helpers build the two
 * line keys and resolve the named item through the material and transaction managers, and adds the
 * button key last. No state is kept between calls, so each call does its lookups afresh. Lines and
 * button come back as keys rather than as finished text.
 */
#include "vess/messagecenter/requests/MessageTileContent.h"

#include <exception>
#include <optional>

#include "backend/VO/MaterialTypeVO.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::messagecenter {

namespace {

using Type = AppRequestTypeEnum;

// The stem becomes the middle of both keys: "invite" gives "message_invite_line_1" and
// "message_invite_line_2". Item and thumbnail stay empty, so the caller sets them on the returned
// value.
MessageTileContent lines(const char* stem) {
    MessageTileContent content;
    content.topKey = std::string("message_") + stem + "_line_1";
    content.bottomKey = std::string("message_") + stem + "_line_2";
    return content;
}

// The lines naming a material with its title and picture, or the generic ones when static data
// does not know the key.
MessageTileContent materialLines(const char* stem, const std::string& key) {
    auto content = lines(stem);
    const auto material = managers::MaterialManager::instance().getMaterialTypeVOByKey(key);
    if (!material) {
        content.topKey = MessageTileContent::UNKNOWN_ITEM_LINE_1;
        content.bottomKey = MessageTileContent::UNKNOWN_ITEM_LINE_2;
        content.item = key;
        content.thumbnail = MessageTileContent::DEFAULT_ITEM;
        return content;
    }
    const auto title = material->text_title();
    // A material without a title is still named, by its key, so the lines are not left with a
    // blank item.
    content.item = title.empty() ? key : title;
    content.thumbnail = material->imagePath();
    return content;
}

// A gift in return carries its reward in the item notation ("silver*25"): the item is named by its
// key, a material's title or else the transaction item's, never by the notation itself.
MessageTileContent rewardLines(const std::string& params) {
    const auto entries = util::common::ItemNotationParser::parse(std::string_view(params));
    // Notation that yields no usable first entry makes the whole string the key. Entries after the
    // first are ignored.
    const std::string key = entries.empty() || !entries.front() || entries.front()->itemKey.empty()
                                ? params
                                : entries.front()->itemKey;
    auto content = materialLines("gift", key);
    // materialLines() does not report whether it fell back to the generic lines, so the lookup is
    // repeated to find out.
    if (managers::MaterialManager::instance().getMaterialTypeVOByKey(key)) {
        return content;
    }
    const auto& items = managers::ItemTransactionManager::instance();
    std::optional<std::string> title;
    try {
        title = items.getTitleFromTransactionItemKey(key);
    } catch (const std::exception&) {
        // A reward type without a title keeps the generic lines.
    }
    // Without a title the generic lines from above remain, with the key and the default picture.
    // With one, the content is rebuilt from the start, because the unknown-item line keys have to
    // go as well; the picture alone may still be the default.
    if (title && !title->empty()) {
        content = lines("gift");
        content.item = *title;
        content.thumbnail = items.getTransactionItemImageURL(key).value_or(MessageTileContent::DEFAULT_ITEM);
    }
    return content;
}

} // namespace

std::string MessageTileContent::buttonKeyOf(std::int32_t requestType) {
    // Codes not listed, INVITE, GIFT and REVGIFT among them, end up with "ACCEPT", so the key is
    // never empty.
    switch (requestType) {
    case Type::MATERIAL:
    case Type::SPEEDUP:
    case Type::INKHELP:
        return "HELP";
    case Type::HELPNOTIF:
        return "SEND";
    default:
        return "ACCEPT";
    }
}

MessageTileContent MessageTileContent::of(std::int32_t requestType, const std::string& params) {
    MessageTileContent content;
    switch (requestType) {
    case Type::INVITE:
        content = lines("invite");
        content.thumbnail = FRIEND_INVITE;
        break;
    case Type::GIFT:
        content = materialLines("gift", params);
        break;
    case Type::MATERIAL:
        content = materialLines("material", params);
        break;
    case Type::SPEEDUP:
        content = lines("speedup");
        content.thumbnail = SOCIAL_SPEEDUP;
        break;
    case Type::INKHELP:
        content = lines("inkhelp");
        content.thumbnail = INK_DROP;
        break;
    case Type::HELPNOTIF:
        // The parameter is one of three help kinds or else a material key. A new kind needs its
        // own branch before the last one, or it would be looked up as a material.
        if (params == VessParamTypeEnum::HELP_CRAFT) {
            content = lines("help_craft");
            content.thumbnail = SOCIAL_SPEEDUP;
        } else if (params == VessParamTypeEnum::HELP_INK) {
            content = lines("help_ink");
            content.thumbnail = INK_DROP;
        } else if (params == VessParamTypeEnum::INVITE_ACCEPTED) {
            content = lines("invite_accepted");
            content.thumbnail = FRIEND_INVITE;
        } else {
            content = materialLines("help_material", params);
        }
        break;
    case Type::REVGIFT:
        // An "xp*" reward is settled here with a fixed name and picture, so neither manager is
        // asked about it.
        if (params.find("xp*") != std::string::npos) {
            content = lines("gift");
            content.item = XP_ITEM;
            content.thumbnail = XP_GEAR;
        } else {
            content = rewardLines(params);
        }
        break;
    default:
        // Game notices take their title from the notice; other codes show nothing.
        break;
    }
    // Set after the switch, because the branches replace the whole content and would put the
    // button back to its default.
    content.buttonKey = buttonKeyOf(requestType);
    return content;
}

} // namespace vess::messagecenter
