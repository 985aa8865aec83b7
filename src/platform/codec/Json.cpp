#include "platform/codec/Json.h"

#include <cmath>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/codec/Base64.h"
#include "platform/codec/CodecError.h"
#include "platform/core/Error.h"

namespace platform {

using amf::Kind;
using amf::Value;
using ojson = nlohmann::ordered_json;

namespace {

[[noreturn]] void fail(const std::string& reason, std::size_t offset) {
    throw CodecError("JSON", reason, offset);
}

// Finds where the nesting first goes deeper than the bound, skipping strings, so the error points
// at the bracket and nothing is built for a hostile document.
void checkDepth(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > Json::kMaxDepth) {
                fail("nested deeper than " + std::to_string(Json::kMaxDepth), i);
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

// Builds the values straight from the parser's events, all in one graph.
class Builder : public nlohmann::json_sax<ojson> {
public:
    Value result;

    bool null() override { return add(Value(nullptr)); }
    bool boolean(bool val) override { return add(Value(val)); }
    bool number_integer(number_integer_t val) override { return add(Value(static_cast<long long>(val))); }
    bool number_unsigned(number_unsigned_t val) override {
        return add(Value(static_cast<unsigned long long>(val)));
    }
    bool number_float(number_float_t val, const string_t&) override { return add(Value(val)); }
    bool string(string_t& val) override { return add(Value(std::move(val))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Kind::Object); }
    bool key(string_t& val) override {
        stack_.back().key = std::move(val);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Kind::Array); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
        if (auto p = what.find(": "); p != std::string::npos) {
            what = what.substr(p + 2);
        }
        fail(what, position > 0 ? position - 1 : 0);
    }

private:
    struct Frame {
        Value container;
        std::string key;
    };

    bool add(Value v) {
        if (stack_.empty()) {
            result = std::move(v);
        } else if (Frame& f = stack_.back(); f.container.isArray()) {
            f.container.push(std::move(v));
        } else {
            f.container.set(f.key, std::move(v));
        }
        return true;
    }
    bool open(Kind kind) {
        if (stack_.size() >= Json::kMaxDepth) {
            return false;
        }
        Value c = Value::createIn(kind, stack_.empty() ? Value() : stack_.front().container);
        add(c);
        stack_.push_back({std::move(c), {}});
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Frame> stack_;
};

std::string isoDate(double ms) {
    if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15) {
        return {};
    }
    const auto total = static_cast<long long>(std::floor(ms));
    long long days = total / 86400000;
    long long rem = total % 86400000;
    if (rem < 0) {
        rem += 86400000;
        --days;
    }
    // Days to civil date (proleptic Gregorian), after H. Hinnant.
    long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) {
        ++y;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ", y, m, d,
                  rem / 3600000, rem / 60000 % 60, rem / 1000 % 60, rem % 1000);
    return buf;
}

class Writer {
public:
    ojson write(const Value& v, std::size_t depth) {
        switch (v.kind()) {
        case Kind::Undefined:
        case Kind::Null:
            return nullptr;
        case Kind::Boolean:
            return v.asBool();
        case Kind::Integer:
            return v.asInt();
        case Kind::Number: {
            const double d = v.asNumber();
            if (!std::isfinite(d)) {
                return nullptr;
            }
            if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0) {
                return static_cast<std::int64_t>(d);
            }
            return d;
        }
        case Kind::String:
            return v.stringRef();
        case Kind::Xml:
        case Kind::XmlDocument:
            return v.xmlText();
        case Kind::Date: {
            std::string s = isoDate(v.dateMs());
            return s.empty() ? ojson(nullptr) : ojson(s);
        }
        case Kind::ByteArray:
            return Base64::encode(std::span<const std::uint8_t>(v.bytes()));
        default:
            break;
        }
        if (depth >= Json::kMaxDepth) {
            fail("nested deeper than " + std::to_string(Json::kMaxDepth), 0);
        }
        if (!onPath_.insert(v.identity()).second) {
            throw TypeError("Cyclic structure cannot be converted to JSON string");
        }
        ojson out = container(v, depth + 1);
        onPath_.erase(v.identity());
        return out;
    }

private:
    ojson container(const Value& v, std::size_t depth) {
        switch (v.kind()) {
        case Kind::Array:
            if (v.propertyCount() == 0) {
                ojson a = ojson::array();
                for (std::size_t i = 0; i < v.size(); ++i) {
                    a.push_back(write(v.at(i), depth));
                }
                return a;
            } else {
                ojson o = ojson::object();
                for (std::size_t i = 0; i < v.size(); ++i) {
                    member(o, std::to_string(i), v.at(i), depth);
                }
                for (std::size_t i = 0; i < v.propertyCount(); ++i) {
                    member(o, v.keyAt(i), v.valueAt(i), depth);
                }
                return o;
            }
        case Kind::Object: {
            ojson o = ojson::object();
            for (std::size_t i = 0; i < v.propertyCount(); ++i) {
                member(o, v.keyAt(i), v.valueAt(i), depth);
            }
            return o;
        }
        case Kind::VectorInt:
        case Kind::VectorUint:
        case Kind::VectorDouble:
        case Kind::VectorObject: {
            ojson a = ojson::array();
            for (std::size_t i = 0; i < v.size(); ++i) {
                a.push_back(write(v.at(i), depth));
            }
            return a;
        }
        case Kind::Dictionary: {
            ojson o = ojson::object();
            for (std::size_t i = 0; i < v.dictSize(); ++i) {
                member(o, v.dictKeyAt(i).asString(), v.dictValueAt(i), depth);
            }
            return o;
        }
        default:
            return nullptr;
        }
    }

    void member(ojson& o, const std::string& key, const Value& value, std::size_t depth) {
        if (!value.isUndefined()) {
            o[key] = write(value, depth);
        }
    }

    std::unordered_set<const void*> onPath_;
};

} // namespace

Value Json::parse(std::string_view text) {
    checkDepth(text);
    Builder builder;
    bool ok = false;
    try {
        ok = ojson::sax_parse(text.begin(), text.end(), &builder, ojson::input_format_t::json, true);
    } catch (const CodecError&) {
        throw;
    } catch (const nlohmann::json::exception& e) {
        // Thrown outside the error callback (a number that overflows a double).
        std::string what = e.what();
        if (auto p = what.find("] "); p != std::string::npos) {
            what = what.substr(p + 2);
        }
        fail(what, 0);
    }
    if (!ok) {
        fail("nested deeper than " + std::to_string(kMaxDepth), 0);
    }
    return builder.result;
}

std::string Json::stringify(const Value& value, int indent) {
    Writer w;
    ojson j = w.write(value, 0);
    return j.dump(indent, ' ', false, ojson::error_handler_t::replace);
}

} // namespace platform
