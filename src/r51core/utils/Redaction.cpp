/*
 * Masks secrets in values and texts before they are shown. redact walks a value depth first and
 * builds a copy, masking a property by its name through isSecretKey and passing the strings it
 * reaches through redactText. The walk shares a table from each source identity to its copy, made
 * anew for each call.
 */
#include "r51core/utils/Redaction.h"

#include <unordered_map>

#include "r51core/backend/BuildSettings.h"

namespace r51core::utils {

using platform::amf::Kind;
using platform::amf::Value;

namespace {
bool endsWith(std::string_view s, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would otherwise wrap and make
    // substr throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

Value copy(const Value& v, std::unordered_map<const void*, Value>& seen) {
    if (!v.isComplex()) {
        if (v.isString()) {
            return Value(Redaction::redactText(v.stringRef()));
        }
        return v;
    }
    if (auto it = seen.find(v.identity()); it != seen.end()) {
        return it->second;
    }
    if (v.isObject() || v.isArray()) {
        Value out = v.isArray() ? (v.isEcmaArray() ? Value::ecmaArray() : Value::array())
                                : (v.alias().empty() ? Value::object() : Value::typedObject(v.alias()));
        // Entered before the children are copied, so that a child referring back to this value
        // finds the copy instead of recursing without end.
        seen.emplace(v.identity(), out);
        if (v.isArray()) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                out.push(copy(v.at(i), seen));
            }
        }
        v.forEachProperty([&](const std::string& key, const Value& item) {
            // The name decides before the value is looked at, so an object or array under a secret
            // name is replaced whole.
            out.set(key, Redaction::isSecretKey(key) ? Value(Redaction::MASK) : copy(item, seen));
        });
        return out;
    }
    return v; // byte arrays, vectors and dictionaries hold no named secrets
}
} // namespace

bool Redaction::isSecretKey(std::string_view key) {
    return key == "queryString" || key == "Credentials" || key == "credentials" ||
           key == "hash_user_complete" || key == "com_score_c2_key" || key == "com_score_publisher_key" ||
           endsWith(key, "_secret_key") || endsWith(key, "_api_key");
}

Value Redaction::redact(const Value& value) {
    std::unordered_map<const void*, Value> seen;
    return copy(value, seen);
}

std::string Redaction::redactText(std::string text) {
    const std::string secret = backend::BuildSettings::signingConstant();
    // An empty search text matches at every position, and the loop below would insert masks
    // without end.
    if (secret.empty()) {
        return text;
    }
    for (std::size_t pos = text.find(secret); pos != std::string::npos; pos = text.find(secret, pos)) {
        text.replace(pos, secret.size(), MASK);
        // Moves past the inserted mask, so that the mask itself is never searched.
        pos += std::string_view(MASK).size();
    }
    return text;
}

} // namespace r51core::utils
