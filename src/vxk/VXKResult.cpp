/*
 * Stores and serialises what a call brought back for each network. Statuses go to the aggregate
 * status, while the four kinds of payload go to one dictionary under the network's text, so they
 * share a key. Setters check their arguments before touching either store and answer
 * INVALID_ARGUMENT when one is missing. A network mask has to be set, or read from JSON, before
 * the result can be written.
 */
#include "vxk/VXKResult.h"

#include <cmath>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "vxk/DataUtils.h"
#include "vxk/VXKRequest.h"

namespace vxk {

using platform::amf::Value;

namespace {
VXKStatus invalid() {
    return VXKStatus(VXKStatus::INVALID_ARGUMENT);
}
} // namespace

// An absent network leaves the earlier mask standing, so this call cannot clear it.
void VXKResult::setAssociatedSocialNetwork(const std::optional<VXKSocialNetwork>& network) {
    if (network) {
        mask_ = VXKSocialNetwork(network->value());
    }
}

VXKStatus VXKResult::setStatusForNetwork(const std::optional<VXKSocialNetwork>& network,
                                         const std::optional<VXKStatus>& status) {
    if (!network || !status) {
        return invalid();
    }
    return status_->setStatusForNetwork(network, *status);
}

// An absent network answers INVALID_ARGUMENT as an ordinary status value, not as an exception or
// an empty optional.
VXKStatus VXKResult::getStatusForNetwork(const std::optional<VXKSocialNetwork>& network) const {
    if (!network) {
        return invalid();
    }
    return status_->getStatusForNetwork(*network);
}

VXKStatus VXKResult::setDictionaryForNetwork(const std::optional<VXKSocialNetwork>& network,
                                             std::shared_ptr<VXKDictionary> value) {
    if (!network || !value) {
        return invalid();
    }
    return dictionary_->setValueFromDictionary(network->text(), std::move(value));
}

std::shared_ptr<VXKDictionary>
VXKResult::getDictionaryForNetwork(const std::optional<VXKSocialNetwork>& network) const {
    // Without a network there is no key to look up, so the answer is null and the dictionary is
    // not consulted. The other payload getters follow the same pattern.
    return network ? dictionary_->getValueAsDictionary(network->text()) : nullptr;
}

VXKStatus VXKResult::setArrayForNetwork(const std::optional<VXKSocialNetwork>& network,
                                        const std::optional<Value>& list) {
    if (!network || !list) {
        return invalid();
    }
    return dictionary_->setValueFromArray(network->text(), *list);
}

std::optional<Value> VXKResult::getArrayForNetwork(const std::optional<VXKSocialNetwork>& network) const {
    return network ? dictionary_->getValueAsArray(network->text()) : std::nullopt;
}

VXKStatus VXKResult::setVXKArrayForNetwork(const std::optional<VXKSocialNetwork>& network,
                                           std::shared_ptr<VXKArray> value) {
    if (!network || !value) {
        return invalid();
    }
    return dictionary_->setValueFromVXKArray(network->text(), std::move(value));
}

std::shared_ptr<VXKArray>
VXKResult::getVXKArrayForNetwork(const std::optional<VXKSocialNetwork>& network) const {
    return network ? dictionary_->getValueAsVXKArray(network->text()) : nullptr;
}

VXKStatus VXKResult::setRequestForNetwork(const std::optional<VXKSocialNetwork>& network,
                                          std::shared_ptr<VXKRequest> value) {
    if (!network || !value) {
        return invalid();
    }
    return dictionary_->setValueFromRequest(network->text(), std::move(value));
}

std::shared_ptr<VXKRequest>
VXKResult::getRequestForNetwork(const std::optional<VXKSocialNetwork>& network) const {
    return network ? dictionary_->getValueAsRequest(network->text()) : nullptr;
}

std::string VXKResult::toString() const {
    return "[VXKResult snMask = " + (mask_ ? mask_->text() : std::string("null")) +
           ", status = " + status_->toString() + "]:\n" + dictionary_->toString() + "\n[end VXKResult]";
}

Value VXKResult::toJSONImpl() const {
    // Checked first because the mask is dereferenced below, and reading an empty optional is
    // undefined.
    if (!mask_) {
        throw platform::Error("VXKResult: writing a result requires its network mask");
    }
    Value object = Value::object();
    object.set(JSON_SNMASK_KEY, Value(mask_->value()));
    object.set(JSON_STATUS_KEY, status_->toJSON());
    object.set(JSON_DICTIONARY, dictionary_->toJSON());
    return object;
}

// Reads the mask, then the status, then the payloads. Each part is stored as soon as it is read,
// so an INVALID_ARGUMENT for a missing status leaves the new mask beside the old status and
// payloads.
VXKStatus VXKResult::fromJSONImpl(Value& object) {
    VXKStatus answer(VXKStatus::SUCCESS);
    try {
        Value mask = object.get(JSON_SNMASK_KEY);
        // A missing or null mask counts as 0 and the read goes on, whereas -1 is refused before
        // mask_ changes.
        std::int32_t value = mask.isNullish() ? 0 : toInt32(mask.asNumber(std::nan("")));
        if (value == -1) {
            platform::trace("No nativeMask found in JSON object");
            return invalid();
        }
        mask_ = VXKSocialNetwork(value);
        // Tests for the key alone: a null status passes here, fails the object test below and so
        // leaves the current statuses as they were.
        if (!object.has(JSON_STATUS_KEY)) {
            platform::trace("No status found in JSON object");
            return invalid();
        }
        Value status = object.get(JSON_STATUS_KEY);
        if (status.isObject()) {
            (void)DataUtils::initializeFromObject(status, status_);
        }
        if (object.has(JSON_DICTIONARY)) {
            try {
                VXKValue read = DataUtils::initializeFromObject(object.get(JSON_DICTIONARY));
                auto dictionary = valueAs<VXKDictionary>(read);
                // Content that is not a dictionary is replaced by an empty one, since the getters,
                // toString and toJSONImpl dereference dictionary_ without a null check.
                dictionary_ = dictionary ? dictionary : std::make_shared<VXKDictionary>();
                answer = VXKStatus(VXKStatus::SUCCESS);
            } catch (const platform::Error& e) {
                platform::trace("error stack: " + e.stackTrace());
                // The throw came before the assignment, so the previous payloads are still in
                // place.
                answer = invalid();
            }
        }
    } catch (const platform::Error& e) {
        platform::trace("error: " + e.stackTrace());
    }
    return answer;
}

} // namespace vxk
