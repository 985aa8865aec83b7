/*
 * Converts AMF values and remoting packets to JSON and back, with base64 helpers for byte arrays.
 * What JSON cannot express, such as undefined, NaN, dates, typed objects, dictionaries and shared
 * or cyclic nodes, is written as an object with keys that start with "$". Writer walks a value
 * twice, first to count and number its nodes and then to write them, while Reader needs one pass
 * and resolves references from the nodes it has already met. The two must agree on every marker
 * and default, so a change to one needs the matching change in the other. Each converted value
 * gets its own Writer or Reader, so "$id" numbers hold only inside that value.
 */
#include "AmfJson.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

using platform::amf::Kind;
using platform::amf::RemotingPacket;
using platform::amf::Value;
using Json = nlohmann::ordered_json;

namespace {

// These names are the ones Reader compares against. Object vectors take the default branch.
const char* vectorName(Kind k) {
    switch (k) {
    case Kind::VectorInt:
        return "int";
    case Kind::VectorUint:
        return "uint";
    case Kind::VectorDouble:
        return "double";
    default:
        return "object";
    }
}

// Nodes met more than once get an "$id" at their first appearance and are "$ref"s afterwards.
class Writer {
public:
    // Counting has to finish first: a node's "$id" is written at its first appearance, when emit
    // could not yet know that the node will come again.
    Json write(const Value& root) {
        count(root);
        return emit(root);
    }

private:
    // Numbers nodes in the order they are first met and counts the meetings. For an array that
    // holds the same object twice, the array gets 0 and the object 1, with a count of 2.
    void count(const Value& v) {
        if (!v.isComplex()) {
            return;
        }
        // The count is compared before it is raised, so only the first visit goes on to the
        // children. This also ends the walk on a cycle.
        if (seen_[v.identity()]++ > 0) {
            return;
        }
        order_.emplace(v.identity(), order_.size());
        // A byte array has a size too, but its elements are bytes and not nodes to visit.
        for (std::size_t i = 0; i < v.size() && v.kind() != Kind::ByteArray; ++i) {
            count(v.at(i));
        }
        for (std::size_t i = 0; i < v.propertyCount(); ++i) {
            count(v.valueAt(i));
        }
        // Dictionary keys can be objects themselves and may be shared, so they are counted like
        // the values.
        for (std::size_t i = 0; i < v.dictSize(); ++i) {
            count(v.dictKeyAt(i));
            count(v.dictValueAt(i));
        }
    }

    // JSON has no form for NaN or the infinities, and the library would print them as null, so
    // they are wrapped under "$number".
    Json number(double d) {
        if (std::isnan(d)) {
            return Json{{"$number", "NaN"}};
        }
        if (std::isinf(d)) {
            return Json{{"$number", d > 0 ? "Infinity" : "-Infinity"}};
        }
        return Json(d);
    }

    // Simple kinds, dates and XML return from the first switch, before any reference check, so one
    // that occurs twice is written in full both times. The rest continue below as nodes with an
    // identity.
    Json emit(const Value& v) {
        switch (v.kind()) {
        case Kind::Undefined:
            return Json{{"$undefined", true}};
        case Kind::Null:
            return Json(nullptr);
        case Kind::Boolean:
            return Json(v.asBool());
        case Kind::Integer:
            return Json(v.asInt());
        case Kind::Number:
            return number(v.asNumber());
        case Kind::String:
            return Json(v.stringRef());
        case Kind::Date: {
            // The time goes through number() because a date can hold NaN. The time zone is left
            // out when it is 0, which is the reader's default.
            Json j{{"$date", number(v.dateMs())}};
            if (v.dateTimezone()) {
                j["$tz"] = v.dateTimezone();
            }
            return j;
        }
        case Kind::Xml:
            return Json{{"$xml", v.xmlText()}};
        case Kind::XmlDocument:
            return Json{{"$xmlDocument", v.xmlText()}};
        default:
            break;
        }
        // Relies on count() having visited this node; at() throws if it has not.
        std::size_t id = order_.at(v.identity());
        if (emitted_.count(v.identity())) {
            return Json{{"$ref", id}};
        }
        // Marked before the children are written, so that a node containing itself meets its own
        // mark. An array holding only itself becomes an "$id" of 0 with one "$ref" to 0 inside.
        emitted_.insert({v.identity(), true});
        bool shared = seen_.at(v.identity()) > 1;
        Json j = Json::object();
        if (shared) {
            j["$id"] = id;
        }
        switch (v.kind()) {
        case Kind::ByteArray:
            j["$bytes"] = AmfJson::base64Encode(v.bytes());
            return j;
        case Kind::Array: {
            Json items = Json::array();
            for (std::size_t i = 0; i < v.size(); ++i) {
                items.push_back(emit(v.at(i)));
            }
            // The bare JSON form has no place for an "$id", named entries or the ECMA flag, so it
            // is used only when none of them is needed.
            if (!shared && v.propertyCount() == 0 && !v.isEcmaArray()) {
                return items;
            }
            j["$array"] = std::move(items);
            Json named = Json::object();
            for (std::size_t i = 0; i < v.propertyCount(); ++i) {
                named[v.keyAt(i)] = emit(v.valueAt(i));
            }
            // An ECMA array gets "$named" even when it is empty, because the reader sets the flag
            // from the key's presence.
            if (!named.empty() || v.isEcmaArray()) {
                j["$named"] = std::move(named);
            }
            return j;
        }
        case Kind::Object: {
            if (!v.alias().empty()) {
                j["$alias"] = v.alias();
            }
            // Usual traits are left out to keep the text short: an object without alias is dynamic
            // with nothing sealed, and one with an alias is not dynamic with all its properties
            // sealed. An aliased dynamic object with 2 of 3 properties sealed gets "$traits" with
            // dynamic true and sealed 2.
            bool defaultTraits = v.alias().empty() ? (v.isDynamic() && v.sealedCount() == 0)
                                                   : (!v.isDynamic() && v.sealedCount() == v.propertyCount());
            if (v.isExternalizable()) {
                j["$externalizable"] = true;
            } else if (!defaultTraits) {
                j["$traits"] = Json{{"dynamic", v.isDynamic()}, {"sealed", v.sealedCount()}};
            }
            for (std::size_t i = 0; i < v.propertyCount(); ++i) {
                j[v.keyAt(i)] = emit(v.valueAt(i));
            }
            return j;
        }
        case Kind::Dictionary: {
            Json entries = Json::array();
            for (std::size_t i = 0; i < v.dictSize(); ++i) {
                // Entries are written as pairs, since a key may be of any kind and a JSON key can
                // only be text.
                entries.push_back(Json::array({emit(v.dictKeyAt(i)), emit(v.dictValueAt(i))}));
            }
            j["$dictionary"] = std::move(entries);
            if (v.weakKeys()) {
                j["$weak"] = true;
            }
            return j;
        }
        // The kinds still left are the four vectors; only the object vector carries an element
        // type name.
        default: { // vectors
            j["$vector"] = vectorName(v.kind());
            if (v.kind() == Kind::VectorObject) {
                j["$type"] = v.vectorTypeName();
            }
            if (v.isFixed()) {
                j["$fixed"] = true;
            }
            Json items = Json::array();
            for (std::size_t i = 0; i < v.size(); ++i) {
                items.push_back(emit(v.at(i)));
            }
            j["$items"] = std::move(items);
            return j;
        }
        }
    }

    // How often each node was met, keyed by its address; above 1 means shared.
    std::unordered_map<const void*, std::size_t> seen_;
    // The number each node was given, used for both "$id" and "$ref".
    std::unordered_map<const void*, std::size_t> order_;
    // Only the presence of a key counts here, not the stored bool.
    std::unordered_map<const void*, bool> emitted_;
};

// Rebuilds a value in a single pass. A "$ref" can only point to a node whose "$id" came earlier in
// the text, which holds for what Writer produces.
class Reader {
public:
    Value read(const Json& j) {
        // Bounds the recursion so that deeply nested input ends in an exception instead of
        // exhausting the stack: level 512 is read, level 513 throws.
        if (++depth_ > 512) {
            throw std::runtime_error("JSON nested deeper than 512");
        }
        // Lowers the depth on every way out, exceptions included, so siblings do not add up and
        // only real nesting counts.
        struct Guard {
            int& d;
            ~Guard() { --d; }
        } guard{depth_};
        if (j.is_null()) {
            return Value(nullptr);
        }
        if (j.is_boolean()) {
            return Value(j.get<bool>());
        }
        if (j.is_number_integer() || j.is_number_unsigned()) {
            // Tested before the signed conversion below, where a value above the int64 range would
            // wrap. 2147483647 stays an Integer and 2147483648 becomes a Number.
            if (j.is_number_unsigned() && j.get<std::uint64_t>() > 0x7FFFFFFFu) {
                return Value(j.get<double>());
            }
            auto i = j.get<std::int64_t>();
            // Catches the negative side: -2147483649 does not fit 32 bits and is kept as a double.
            if (i >= INT32_MIN && i <= INT32_MAX) {
                return Value::integer(static_cast<std::int32_t>(i));
            }
            return Value(static_cast<double>(i));
        }
        if (j.is_number_float()) {
            return Value(j.get<double>());
        }
        if (j.is_string()) {
            return Value(j.get<std::string>());
        }
        if (j.is_array()) {
            Value a = Value::array();
            for (const auto& e : j) {
                a.push(read(e));
            }
            return a;
        }
        return readObject(j);
    }

private:
    // Takes a bare number or the "$number" form and throws on anything else, including an unknown
    // "$number" text.
    double number(const Json& j) {
        if (j.is_number()) {
            return j.get<double>();
        }
        if (j.is_object() && j.contains("$number")) {
            std::string s = j["$number"].get<std::string>();
            if (s == "NaN") {
                return std::nan("");
            }
            if (s == "Infinity") {
                return INFINITY;
            }
            if (s == "-Infinity") {
                return -INFINITY;
            }
        }
        throw std::runtime_error("not a number: " + j.dump());
    }

    // Has to run before the children are read, or a "$ref" back to a node still being filled would
    // find nothing. It relies on the stored Value standing for the same node as the one being
    // filled.
    void remember(const Json& j, const Value& v) {
        if (j.contains("$id")) {
            ids_[j["$id"].get<std::size_t>()] = v;
        }
    }

    // The markers are tested in a fixed order and the first match decides, with "$ref" ahead of
    // all others. An object without any of them is read as a plain or typed object.
    Value readObject(const Json& j) {
        if (j.contains("$ref")) {
            auto it = ids_.find(j["$ref"].get<std::size_t>());
            if (it == ids_.end()) {
                throw std::runtime_error("reference to an unknown $id: " + j["$ref"].dump());
            }
            return it->second;
        }
        if (j.contains("$undefined")) {
            return Value();
        }
        if (j.contains("$number")) {
            return Value(number(j));
        }
        if (j.contains("$date")) {
            return Value::date(number(j["$date"]), static_cast<std::int16_t>(j.value("$tz", 0)));
        }
        if (j.contains("$xml")) {
            return Value::xml(j["$xml"].get<std::string>());
        }
        if (j.contains("$xmlDocument")) {
            return Value::xmlDocument(j["$xmlDocument"].get<std::string>());
        }
        if (j.contains("$bytes")) {
            Value b = Value::byteArray(AmfJson::base64Decode(j["$bytes"].get<std::string>()));
            remember(j, b);
            return b;
        }
        if (j.contains("$array")) {
            Value a = Value::array();
            // The mere presence of "$named" makes this an ECMA array, even with no entries in it.
            if (j.contains("$named")) {
                a.setEcmaArray(true);
            }
            remember(j, a);
            for (const auto& e : j["$array"]) {
                a.push(read(e));
            }
            if (j.contains("$named")) {
                for (const auto& [k, e] : j["$named"].items()) {
                    a.set(k, read(e));
                }
            }
            return a;
        }
        if (j.contains("$dictionary")) {
            Value d = Value::dictionary(j.value("$weak", false));
            remember(j, d);
            for (const auto& e : j["$dictionary"]) {
                if (!e.is_array() || e.size() != 2) {
                    throw std::runtime_error("a dictionary entry is a [key, value] pair");
                }
                d.dictSet(read(e[0]), read(e[1]));
            }
            return d;
        }
        if (j.contains("$vector")) {
            std::string kind = j["$vector"].get<std::string>();
            // The last branch throws, so an unknown kind never yields a vector.
            Value v = kind == "int"      ? Value::vectorInt()
                      : kind == "uint"   ? Value::vectorUint()
                      : kind == "double" ? Value::vectorDouble()
                      : kind == "object" ? Value::vectorObject(j.value("$type", std::string()))
                                         : throw std::runtime_error("unknown vector kind " + kind);
            remember(j, v);
            for (const auto& e : j.value("$items", Json::array())) {
                // Numeric vectors go through number(), which lets "$number" elements in and
                // rejects anything that is not numeric; object vectors take any value.
                v.push(kind == "object" ? read(e) : Value(number(e)));
            }
            // Set after the items are in, since a fixed vector is one whose length no longer
            // changes.
            v.setFixed(j.value("$fixed", false));
            return v;
        }
        Value o = j.contains("$alias") ? Value::typedObject(j["$alias"].get<std::string>()) : Value::object();
        remember(j, o);
        for (const auto& [k, e] : j.items()) {
            // These keys describe the object and must not turn into properties of it. Any other
            // key does, even an unknown one starting with "$".
            if (k == "$alias" || k == "$id" || k == "$traits" || k == "$externalizable") {
                continue;
            }
            o.set(k, read(e));
        }
        // Externalizable takes precedence, and "$traits" is then ignored. Without either key the
        // object keeps the traits it was created with.
        if (j.value("$externalizable", false)) {
            o.setTraits(false, 0, true);
        } else if (j.contains("$traits")) {
            o.setTraits(j["$traits"].value("dynamic", true), j["$traits"].value("sealed", std::size_t{0}));
        }
        return o;
    }

    // Nodes by their "$id", filled by remember() and looked up for "$ref".
    std::map<std::size_t, Value> ids_;
    int depth_ = 0;
};

} // namespace

Json AmfJson::fromValue(const Value& value) {
    return Writer().write(value);
}

Value AmfJson::toValue(const Json& json) {
    return Reader().read(json);
}

// Every header value and message body is converted on its own, so ids start at 0 in each, and a
// node shared by two bodies is written out in both.
Json AmfJson::fromPacket(const RemotingPacket& packet) {
    Json j;
    j["version"] = packet.version;
    j["headers"] = Json::array();
    for (const auto& h : packet.headers) {
        j["headers"].push_back(
            Json{{"name", h.name}, {"mustUnderstand", h.mustUnderstand}, {"value", fromValue(h.value)}});
    }
    j["messages"] = Json::array();
    for (const auto& m : packet.messages) {
        j["messages"].push_back(Json{{"targetUri", m.targetUri},
                                     {"responseUri", m.responseUri},
                                     {"amf3", m.amf3},
                                     {"body", fromValue(m.body)}});
    }
    return j;
}

// Only a header's name and a message's targetUri are required and throw when absent. The rest have
// defaults: version 3, the text "null" as responseUri, a null value or body, and false for the
// flags.
RemotingPacket AmfJson::toPacket(const Json& json) {
    RemotingPacket p;
    p.version = json.value("version", std::uint16_t{3});
    for (const auto& h : json.value("headers", Json::array())) {
        p.headers.push_back({h.at("name").get<std::string>(), h.value("mustUnderstand", false),
                             h.contains("value") ? toValue(h["value"]) : Value(nullptr)});
    }
    for (const auto& m : json.value("messages", Json::array())) {
        p.messages.push_back(
            {m.at("targetUri").get<std::string>(), m.value("responseUri", std::string("null")),
             m.contains("body") ? toValue(m["body"]) : Value(nullptr), m.value("amf3", false)});
    }
    return p;
}

// Packs three bytes into 24 bits and writes them as four 6-bit characters, with "=" for each
// missing byte. The single byte 77 gives 19, 16 and two pads: "TQ==".
std::string AmfJson::base64Encode(const std::vector<std::uint8_t>& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        if (i + 1 < bytes.size()) {
            n |= std::uint32_t{bytes[i + 1]} << 8;
        }
        if (i + 2 < bytes.size()) {
            n |= bytes[i + 2];
        }
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? table[n & 63] : '=';
    }
    return out;
}

// Collects 6 bits per character and puts out a byte whenever 8 are there. For "TQ==", 19 and 16
// make the 12 bits 1232; shifted right by 4 that is 77, and the 4 bits left over are dropped.
std::vector<std::uint8_t> AmfJson::base64Decode(const std::string& text) {
    std::vector<std::uint8_t> out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z') {
            v = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            v = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            v = c - '0' + 52;
        } else if (c == '+') {
            v = 62;
        } else if (c == '/') {
            // Padding and line breaks are skipped wherever they stand, so the text's length and
            // padding are not checked. Other characters, a tab for example, throw.
            v = 63;
        } else if (c == '=' || c == '\n' || c == '\r' || c == ' ') {
            continue;
        } else {
            throw std::runtime_error("not base64");
        }
        // Bits already put out are not cleared; they move up and out of the unsigned accumulator,
        // and the cast to 8 bits below cuts off what remains of them.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(acc >> bits));
        }
    }
    return out;
}
