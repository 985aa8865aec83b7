/*
 * Turns a social request into a JSON object and back. Writing emits each member, with the
 * recipients wrapped in a VXKArray. Reading keeps a field's old value when its key is absent, so
 * reading into a used object merges instead of starting afresh.
 */
#include "vxk/VXKRequest.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "vxk/VXKArray.h"
#include "vxk/VXKUser.h"

namespace vxk {

using platform::amf::Value;

Value VXKRequest::toJSONImpl() const {
    VXKArray array;
    for (const auto& r : recipients) {
        if (r) {
            (void)array.pushUserValue(r);
        }
    }
    Value object = Value::object();
    object.set("requestType", Value(type.value()));
    object.set("recipients", array.toJSON());
    object.set("sender", sender ? sender->toJSON() : Value::null());
    object.set("message", Value(message));
    object.set("title", Value(title));
    object.set("gameData", Value(gameData));
    object.set("requestID", Value(requestID));
    object.set("requestTypeSpecificID", Value(requestTypeSpecificID));
    object.set("requestTypeUID", Value(requestTypeUID));
    object.set("trackingCode", Value(trackingCode));
    object.set("timestamp", Value(timestamp));
    return object;
}

VXKStatus VXKRequest::fromJSONImpl(Value& object) {
    try {
        Value t = object.get("requestType");
        if (!t.isNullish()) {
            type = VXKRequestType(t.asInt());
        }
        Value s = object.get("sender");
        // toJSONImpl writes an absent sender as null, which is skipped here and leaves the current
        // sender in place.
        if (!s.isNullish()) {
            sender = std::make_shared<VXKUser>();
            (void)sender->fromJSON(s);
        }
        struct {
            const char* key;
            std::string* field;
        } texts[] = {{"message", &message},
                     {"title", &title},
                     {"gameData", &gameData},
                     {"requestID", &requestID},
                     {"requestTypeSpecificID", &requestTypeSpecificID},
                     {"requestTypeUID", &requestTypeUID},
                     {"trackingCode", &trackingCode}};
        for (auto& [key, field] : texts) {
            Value v = object.get(key);
            // An empty text counts as absent: a title "Gift" survives a read of "".
            if (v.isString() && !v.stringRef().empty()) {
                *field = v.stringRef();
            }
        }
        Value stamp = object.get("timestamp");
        if (stamp.isNumber() && stamp.asNumber() != 0) {
            timestamp = stamp.asUint();
        }
        if (object.has("recipients")) {
            VXKArray array;
            // Starts as an error, so that a throw from the array read still takes the failure
            // branch below and leaves the list empty.
            VXKStatus read(VXKStatus::GENERIC_ERROR);
            try {
                read = array.fromJSON(object.get("recipients"));
            } catch (const platform::Error& e) {
                platform::trace("VXKRequest recipients: " + e.message());
            }
            recipients.clear();
            if (read.value() == VXKStatus::SUCCESS) {
                for (std::size_t i = 0; i < array.size(); ++i) {
                    // Pushes one entry per element, so positions follow the array; toJSONImpl
                    // skips null entries when the list is written again.
                    recipients.push_back(valueAs<VXKUser>(array.elements()[i]));
                }
            } else {
                platform::trace("VXKRequest recipients could not be read: " + read.text());
            }
        }
    } catch (const platform::Error&) {
        // There is no rollback: members read before the error keep their new values.
        return VXKStatus(VXKStatus::INTERNAL_ERROR);
    }
    return VXKStatus(VXKStatus::SUCCESS);
}

} // namespace vxk
