#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/amf/AmfRecord.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Value.h"

namespace platform::amf {

// How a member type converts to and from a Value. Specialise it for a type of your own.
// `fromValue` answers false when the value had the wrong kind (the member is then left alone).
template <class M, class Enable = void> struct FieldCodec;

template <> struct FieldCodec<bool> {
    static Value toValue(bool v) { return Value(v); }
    static bool fromValue(const Value& v, bool& out) {
        out = v.asBool(false);
        return v.isBoolean() || v.isNumber() || v.isString();
    }
};

template <class M> struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static Value toValue(M v) { return Value(v); }
    static bool fromValue(const Value& v, M& out) {
        if (!v.isNumber() && !v.isBoolean() && !v.isString() && !(sizeof(M) > 4 && v.isDate())) {
            return false;
        }
        if constexpr (sizeof(M) <= 4 && std::is_signed_v<M>) {
            out = static_cast<M>(v.asInt());
        } else if constexpr (sizeof(M) <= 4) {
            out = static_cast<M>(v.asUint());
        } else {
            // 64-bit fields (ids, timestamps, dates) carry the whole double, truncated.
            double d = v.asNumber(0.0);
            // Through int64 so that a negative value wraps into an unsigned field instead of being UB.
            out = std::isfinite(d) && std::fabs(d) < 9.2e18 ? static_cast<M>(static_cast<std::int64_t>(d))
                                                            : M{};
        }
        return true;
    }
};

template <class M> struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static Value toValue(M v) { return Value(static_cast<double>(v)); }
    static bool fromValue(const Value& v, M& out) {
        if (!v.isNumber() && !v.isBoolean() && !v.isString() && !v.isDate()) {
            return false;
        }
        out = static_cast<M>(v.asNumber(std::nan("")));
        return true;
    }
};

template <> struct FieldCodec<std::string> {
    static Value toValue(const std::string& v) { return Value(v); }
    static bool fromValue(const Value& v, std::string& out) {
        if (v.isComplex()) {
            return false;
        }
        out = v.asString();
        return true;
    }
};

template <> struct FieldCodec<Value> {
    static Value toValue(const Value& v) { return v; }
    static bool fromValue(const Value& v, Value& out) {
        out = v;
        return true;
    }
};

// A nested record held by value.
template <class R> struct FieldCodec<R, std::enable_if_t<std::is_base_of_v<AmfRecord, R>>> {
    static Value toValue(const R& v) { return v.toValue(); }
    static bool fromValue(const Value& v, R& out) {
        if (!v.isObject()) {
            return false;
        }
        out = R{};
        out.readFrom(v);
        return true;
    }
};

// A nested record held by pointer: null stays null. A pointer to the AmfRecord base takes whatever
// record the registry binds to the value's alias.
template <class R> struct FieldCodec<std::shared_ptr<R>, std::enable_if_t<std::is_base_of_v<AmfRecord, R>>> {
    static Value toValue(const std::shared_ptr<R>& v) { return v ? v->toValue() : Value(nullptr); }
    static bool fromValue(const Value& v, std::shared_ptr<R>& out) {
        if (v.isNull()) {
            out.reset();
            return true;
        }
        if (!v.isObject()) {
            return false;
        }
        if constexpr (std::is_abstract_v<R>) {
            out = ClassAliasRegistry::instance().template toRecord<R>(v);
            return out != nullptr;
        } else {
            out = std::make_shared<R>();
            out->readFrom(v);
            return true;
        }
    }
};

template <class E> struct FieldCodec<std::vector<E>> {
    static Value toValue(const std::vector<E>& v) {
        Value a = Value::array();
        for (const auto& e : v) {
            a.push(FieldCodec<E>::toValue(e));
        }
        return a;
    }
    // Arrays and vectors (and the "source" of an ArrayCollection) read element by element.
    static bool fromValue(const Value& v, std::vector<E>& out) {
        Value list = v.isObject() && v.has("source") ? v.get("source") : v;
        if (!list.isArray() && !list.isVector()) {
            return false;
        }
        out.clear();
        out.reserve(list.size());
        bool ok = true;
        for (std::size_t i = 0; i < list.size(); ++i) {
            E e{};
            ok = FieldCodec<E>::fromValue(list.at(i), e) && ok;
            out.push_back(std::move(e));
        }
        return ok;
    }
};

template <class E> struct FieldCodec<std::map<std::string, E>> {
    static Value toValue(const std::map<std::string, E>& v) {
        Value o = Value::object();
        for (const auto& [k, e] : v) {
            o.set(k, FieldCodec<E>::toValue(e));
        }
        return o;
    }
    static bool fromValue(const Value& v, std::map<std::string, E>& out) {
        if (v.propertyCount() == 0 && !v.isObject() && !v.isArray()) {
            return false;
        }
        out.clear();
        bool ok = true;
        v.forEachProperty([&](const std::string& k, const Value& e) {
            E item{};
            ok = FieldCodec<E>::fromValue(e, item) && ok;
            out.emplace(k, std::move(item));
        });
        return ok;
    }
};

// Absent on the wire is nullopt; written as null when empty.
template <class E> struct FieldCodec<std::optional<E>> {
    static Value toValue(const std::optional<E>& v) {
        return v ? FieldCodec<E>::toValue(*v) : Value(nullptr);
    }
    static bool fromValue(const Value& v, std::optional<E>& out) {
        if (v.isNullish()) {
            out.reset();
            return true;
        }
        E e{};
        if (!FieldCodec<E>::fromValue(v, e)) {
            return false;
        }
        out = std::move(e);
        return true;
    }
};

// One field of a record: its wire name and how to read and write it.
template <class T> struct RecordField {
    template <class M, class B, std::enable_if_t<std::is_base_of_v<B, T>, int> = 0>
    RecordField(std::string wireName, M B::*member)
        : name(std::move(wireName)),
          get([member](const T& t) { return FieldCodec<std::remove_cv_t<M>>::toValue(t.*member); }),
          set([member](T& t, const Value& v) {
              if (v.isNull()) {
                  t.*member = M{};
                  return true;
              }
              return FieldCodec<std::remove_cv_t<M>>::fromValue(v, t.*member);
          }) {}

    std::string name;
    std::function<Value(const T&)> get;
    std::function<bool(T&, const Value&)> set;
};

// A record's fields in wire order. A fixed record lists them at once:
//     static const RecordFields<PlayerVO>& fields() {
//         static const RecordFields<PlayerVO> f{{"user_id", &PlayerVO::user_id}, {"name", &PlayerVO::name}};
//         return f;
//     }
// A record that extends another builds its table in steps: the base's fields (a template
// `appendFields(RecordFields<T>&)` on the base), then its own through `add`.
template <class T> class RecordFields {
public:
    RecordFields() = default;
    RecordFields(std::initializer_list<RecordField<T>> fields) : fields_(fields) {}

    template <class M, class B> RecordFields& add(std::string wireName, M B::*member) {
        fields_.emplace_back(std::move(wireName), member);
        return *this;
    }

    [[nodiscard]] const RecordField<T>* find(std::string_view name) const {
        for (const auto& f : fields_) {
            if (f.name == name) {
                return &f;
            }
        }
        return nullptr;
    }
    [[nodiscard]] auto begin() const { return fields_.begin(); }
    [[nodiscard]] auto end() const { return fields_.end(); }
    [[nodiscard]] std::size_t size() const { return fields_.size(); }

private:
    std::vector<RecordField<T>> fields_;
};

} // namespace platform::amf
