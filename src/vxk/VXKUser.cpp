/*
 * Keeps a person's fields as one JSON object per network and converts the whole record to and from
 * JSON. The named getters and setters all go through getUserField and setUserField, which find the
 * network's object by the network's text and the field by the field's text. The JSON form puts
 * those same objects at the top level beside the two ids, so what is stored is written out
 * unchanged. Thumbnails sit in a map of their own and take no part in the JSON.
 */
#include "vxk/VXKUser.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"

namespace vxk {

using platform::amf::Value;

// Gives none in three cases: no object for the network, a value that is not text, and empty text.
// A boolean "installed" therefore cannot be read through here, which is why toString goes to the
// object itself for it.
std::optional<std::string> VXKUser::getUserField(const VXKSocialNetwork& network,
                                                 const VXKUserField& field) const {
    auto it = fields_.find(network.text());
    if (it == fields_.end()) {
        return std::nullopt;
    }
    Value v = it->second.get(field.text());
    if (v.isString() && !v.stringRef().empty()) {
        return v.stringRef();
    }
    return std::nullopt;
}

void VXKUser::setUserField(const VXKSocialNetwork& network, const VXKUserField& field,
                           const std::optional<std::string>& value) {
    // The index operator creates a missing entry, and a fresh entry is not yet an object, so it is
    // made one before the field is set.
    auto& map = fields_[network.text()];
    if (!map.isObject()) {
        map = Value::object();
    }
    // Clearing a field stores a null instead of removing the key, so the key still appears in the
    // JSON; getUserField reads that null as none.
    map.set(field.text(), value ? Value(*value) : Value::null());
}

std::optional<std::string> VXKUser::getID(const VXKSocialNetwork& n) const {
    return getUserField(n, VXKUserField(VXKUserField::USER_ID));
}
void VXKUser::setID(const VXKSocialNetwork& n, const std::optional<std::string>& v) {
    setUserField(n, VXKUserField(VXKUserField::USER_ID), v);
}
std::optional<std::string> VXKUser::getFirstName(const VXKSocialNetwork& n) const {
    return getUserField(n, VXKUserField(VXKUserField::FIRST_NAME));
}
void VXKUser::setFirstName(const VXKSocialNetwork& n, const std::optional<std::string>& v) {
    setUserField(n, VXKUserField(VXKUserField::FIRST_NAME), v);
}
std::optional<std::string> VXKUser::getLastName(const VXKSocialNetwork& n) const {
    return getUserField(n, VXKUserField(VXKUserField::LAST_NAME));
}
void VXKUser::setLastName(const VXKSocialNetwork& n, const std::optional<std::string>& v) {
    setUserField(n, VXKUserField(VXKUserField::LAST_NAME), v);
}
std::optional<std::string> VXKUser::getUserName(const VXKSocialNetwork& n) const {
    return getUserField(n, VXKUserField(VXKUserField::USER_NAME));
}
void VXKUser::setUserName(const VXKSocialNetwork& n, const std::optional<std::string>& v) {
    setUserField(n, VXKUserField(VXKUserField::USER_NAME), v);
}

void VXKUser::setGameAccountID(const std::optional<std::string>& id) {
    // An empty text does replace the id; only an absent one is ignored.
    if (id) {
        gameAccountID_ = *id;
    }
}

void VXKUser::setPhotoThumbnailBitmapData(const VXKSocialNetwork& network,
                                          std::shared_ptr<platform::BitmapData> bitmap) {
    photos_[network.text()] = std::move(bitmap);
}

std::shared_ptr<platform::BitmapData>
VXKUser::getPhotoThumbnailBitmapData(const VXKSocialNetwork& network) const {
    // Uses find, not the index operator, so that asking for a photo adds no entry. A null stored
    // for a network reads the same as no photo.
    auto it = photos_.find(network.text());
    return it == photos_.end() ? nullptr : it->second;
}

VXKStatus VXKUser::getPhotoThumbnail(const VXKSocialNetwork&, const VXKUserPhotoThumbnailSize&) {
    return VXKStatus(VXKStatus::SUCCESS);
}

std::string VXKUser::toString() const {
    std::string out = "[VXKUser";
    if (!vxkID_.empty()) {
        out += " vxkID=" + vxkID_;
    }
    if (!gameAccountID_.empty()) {
        out += " gameAccountID=" + gameAccountID_;
    }
    for (const auto& [name, map] : fields_) {
        // The map key is turned back into a network value so that the getters can be reused.
        // Missing names come out empty, a missing id as "null".
        VXKSocialNetwork n(VXKSocialNetwork::mapNativeStringtoValue(name));
        out += " " + name + ": " + getFirstName(n).value_or("") + " " + getLastName(n).value_or("") +
               " id=" + getID(n).value_or("null") + " installed=" + map.get("installed").asString("null");
    }
    return out + "]";
}

Value VXKUser::toJSONImpl() const {
    Value object = Value::object();
    try {
        object.set("gameAccountID", Value(gameAccountID_));
        object.set("vxkID", Value(vxkID_));
        // Collects the bits of the networks that have fields: entries for SN_FACEBOOK and
        // SN_GOOGLEPLUS give 1 | 16 = 17. The match is by containment, so a key that holds a
        // native name inside a longer text counts too.
        std::int32_t sn = 0;
        auto values = VXKSocialNetwork::allValues();
        auto names = VXKSocialNetwork::nativeNames();
        for (const auto& [name, map] : fields_) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (name.find(names[i]) != std::string::npos) {
                    sn |= values[i];
                }
            }
        }
        object.set("sn", Value(sn));
        for (const auto& [name, map] : fields_) {
            object.set(name, map);
        }
    } catch (const platform::Error& e) {
        // The error is only traced; the caller receives the object with whatever was set before
        // it.
        platform::trace("VXKUser toJSON error: " + e.message());
    }
    return object;
}

VXKStatus VXKUser::fromJSONImpl(Value& object) {
    try {
        // Fields are emptied before anything is read, so networks absent from the JSON end up
        // without fields, and an error further on does not bring the old ones back. The two ids
        // differ: a missing or null id keeps its present value.
        fields_.clear();
        Value account = object.get("gameAccountID");
        if (!account.isNullish()) {
            gameAccountID_ = account.asString();
        }
        Value id = object.get("vxkID");
        if (!id.isNullish()) {
            vxkID_ = id.asString();
        }
        // Only keys that are native network names are taken over, and only when they hold an
        // object. The "sn" mask is not read, as toJSONImpl works it out again from the fields.
        auto names = VXKSocialNetwork::nativeNames();
        for (const auto& name : names) {
            Value map = object.get(name);
            if (map.isObject()) {
                fields_[name] = map;
            }
        }
    } catch (const platform::Error&) {
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    return VXKStatus(VXKStatus::SUCCESS);
}

} // namespace vxk
