#pragma once
// The tools' own AMF3 writer, for the asset bundles the generator writes. It has its own small
// value model and shares nothing with the client, so a mistake in the client's reader cannot hide
// in the generated files. Everything is written inline (no string, object or trait references),
// which every AMF3 reader accepts.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace contentgen::amf3 {

struct Node;
using NodePtr = std::shared_ptr<Node>;

struct Node {
    enum class Kind {
        Null,
        False,
        True,
        Integer,
        Double,
        String,
        Bytes,
        Array,
        Object,
        VectorObject,
        Dictionary
    };
    Kind kind = Kind::Null;
    std::int32_t integer = 0;
    double number = 0;
    std::string text;                                     // string, object alias, vector element type
    std::vector<std::uint8_t> bytes;                      // byte array
    std::vector<NodePtr> elements;                        // array, vector
    std::vector<std::pair<std::string, NodePtr>> members; // object members, dictionary entries

    NodePtr set(const std::string& name, NodePtr value); // on an object or dictionary; answers the value
};

NodePtr null();
NodePtr boolean(bool b);
NodePtr integer(std::int32_t i);
NodePtr number(double d);
NodePtr string(std::string s);
NodePtr bytes(std::vector<std::uint8_t> b);
NodePtr array(std::vector<NodePtr> elements = {});
// A typed object ("" for an anonymous one, whose members are written as dynamic ones).
NodePtr object(std::string alias = "");
NodePtr vector(std::string elementType, std::vector<NodePtr> elements = {});
NodePtr dictionary();

[[nodiscard]] std::vector<std::uint8_t> encode(const NodePtr& value);

} // namespace contentgen::amf3
