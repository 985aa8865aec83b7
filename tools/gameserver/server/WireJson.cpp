/*
 * Converts between toolamf values and JSON by recursive descent, and writes MD5 digests as text.
 * The way back does not restore the kind: an Undefined returns as null, a Date as a plain number
 * and an EcmaArray as an ordinary object.
 */
#include "WireJson.h"

#include <cmath>

#include <openssl/evp.h>

namespace gameserver {

using toolamf::Value;

nlohmann::json toJson(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null:
        return nullptr;
    case Value::Kind::Bool:
        return v.asBool();
    case Value::Kind::Number: {
        double d = v.asNumber();
        // Whole numbers go out as integers, so 5.0 is written 5. The bound lies below 2^53 (about
        // 9.007e15), up to which a double holds every integer exactly, and it keeps the cast in
        // range.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return static_cast<std::int64_t>(d);
        // JSON has no spelling for NaN or the infinities.
        if (!std::isfinite(d))
            return nullptr;
        return d;
    }
    case Value::Kind::Date:
        return v.asNumber();
    case Value::Kind::String:
        return v.asString();
    case Value::Kind::Object:
    case Value::Kind::EcmaArray: {
        nlohmann::json o = nlohmann::json::object();
        for (const auto& [k, m] : v.members())
            o[k] = toJson(m);
        return o;
    }
    case Value::Kind::StrictArray: {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& item : v.items())
            a.push_back(toJson(item));
        return a;
    }
    }
    return nullptr;
}

Value fromJson(const nlohmann::json& j) {
    if (j.is_null())
        return Value::null();
    if (j.is_boolean())
        return Value::boolean(j.get<bool>());
    // Integers beyond 2^53 are rounded here, as a double carries them.
    if (j.is_number())
        return Value::number(j.get<double>());
    if (j.is_string())
        return Value::string(j.get<std::string>());
    if (j.is_array()) {
        Value a = Value::array();
        for (const auto& item : j)
            a.push(fromJson(item));
        return a;
    }
    Value o = Value::object();
    for (auto it = j.begin(); it != j.end(); ++it)
        o.set(it.key(), fromJson(it.value()));
    return o;
}

std::string md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // High four bits first: the byte 0x3f gives "3f".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

} // namespace gameserver
