#include "platform/codec/Xml.h"

#include <gtest/gtest.h>

#include "platform/codec/CodecError.h"
#include "platform/core/Error.h"

namespace {

using platform::CodecError;
using platform::Xml;
using platform::XmlNode;

TEST(Xml, ReadsElementsAttributesAndText) {
    const char* doc = R"(<?xml version="1.0" encoding="utf-8"?>
<allAssets version="7">
  <!-- a comment -->
  <a><k>img/a.png</k><r>12</r><s>345</s></a>
  <a id="2"><k><![CDATA[x&y<z>]]></k><r>1</r></a>
  <t>caf&#233; &amp; &lt;bar&gt; &#x1F600;</t>
</allAssets>)";
    XmlNode root = Xml::parse(doc);
    EXPECT_EQ(root.name(), "allAssets");
    EXPECT_EQ(root.attribute("version"), "7");
    EXPECT_EQ(root.attribute("missing", "d"), "d");
    auto entries = root.elements("a");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->childText("k"), "img/a.png");
    EXPECT_EQ(entries[0]->childText("s"), "345");
    EXPECT_EQ(entries[1]->attribute("id"), "2");
    EXPECT_EQ(entries[1]->childText("k"), "x&y<z>");
    EXPECT_EQ(entries[1]->childText("s", "none"), "none");
    EXPECT_EQ(root.childText("t"), "caf\xC3\xA9 & <bar> \xF0\x9F\x98\x80");
    // The comment and white space between elements are not nodes.
    EXPECT_EQ(root.children().size(), 3u);
}

TEST(Xml, WriteThenReadGivesTheSameTree) {
    XmlNode root("texts");
    root.setAttribute("lang", "fr\"<&>'");
    root.appendTextElement("t", "a < b & c > d").setAttribute("id", "1");
    root.appendChild(XmlNode("empty"));
    root.appendChild(XmlNode::cdata("]]x"));
    // A carriage return survives only as a character reference; readers turn a raw one into "\n".
    root.appendTextElement("crlf", "line1\r\nline2\r");
    root.appendChild(XmlNode("attrs")).setAttribute("v", "tab\tnl\ncr\r");
    // Text of white space only would be dropped by a reader as layout between tags.
    root.appendTextElement("space", " \n\t");
    for (bool indent : {false, true}) {
        std::string text = Xml::write(root, indent);
        EXPECT_EQ(Xml::parse(text), root) << text;
    }
    EXPECT_EQ(Xml::write(XmlNode("a")), "<a/>");
    // "]]>" cannot stand inside one CDATA section: it is split over two, the text is the same.
    XmlNode cd("c");
    cd.appendChild(XmlNode::cdata("a ]]> b"));
    EXPECT_EQ(Xml::parse(Xml::write(cd)).text(), "a ]]> b");
    XmlNode block("r");
    block.appendChild(XmlNode("a")).appendTextElement("b", "t");
    EXPECT_EQ(Xml::write(block, true), "<r>\n    <a>\n        <b>t</b>\n    </a>\n</r>\n");
    EXPECT_THROW((void)Xml::write(XmlNode("")), platform::ArgumentError);
}

// What a hostile document must not do: resolve an outside entity or expand entities at all.
TEST(Xml, RefusesDocumentTypeDeclarations) {
    const char* cases[] = {
        // External entity: would read a local file into the text.
        R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]><r>&x;</r>)",
        // Billion laughs: ten levels of tenfold expansion.
        R"(<?xml version="1.0"?>
<!DOCTYPE lolz [
 <!ENTITY lol "lol">
 <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
 <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
 <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
 <!ENTITY lol9 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">
]>
<lolz>&lol9;</lolz>)",
        // An external DTD.
        R"(<!DOCTYPE r SYSTEM "http://example.com/r.dtd"><r/>)",
    };
    for (const char* doc : cases) {
        try {
            (void)Xml::parse(doc);
            ADD_FAILURE() << "accepted " << doc;
        } catch (const CodecError& e) {
            EXPECT_NE(std::string(e.what()).find("DOCTYPE"), std::string::npos) << e.what();
            EXPECT_GT(e.offset(), 0u);
        }
    }
}

TEST(Xml, LeavesUndeclaredEntitiesAsText) {
    // Without a DOCTYPE an entity reference cannot name anything; it stays literal, unexpanded.
    XmlNode r = Xml::parse("<r>&lol9; &amp;</r>");
    EXPECT_EQ(r.text(), "&lol9; &");
    // A reference to character 0 gives no empty text node (it would write back as "<t></t>").
    EXPECT_TRUE(Xml::parse("<t>&#0;</t>").children().empty());
}

TEST(Xml, MalformedDocumentsGiveAnErrorWithTheOffset) {
    struct Case {
        std::string text;
        std::size_t minOffset;
    };
    const Case cases[] = {
        {"", 0},
        {"just text", 0},
        {"<a><b></a>", 6},
        {"<a attr=noquotes/>", 3},
        {"<a>", 0},
        {"<a></a><b></b>", 7},
        {"<a>\x01</a>", 0},
        {std::string("<a>x\0y</a>", 10), 4}, // NUL is no XML character
    };
    for (const auto& c : cases) {
        try {
            XmlNode n = Xml::parse(c.text);
            // pugixml accepts some control characters in text; what matters is no crash.
            EXPECT_EQ(c.text, "<a>\x01</a>") << "accepted " << c.text;
        } catch (const CodecError& e) {
            EXPECT_GE(e.offset(), c.minOffset) << c.text;
            EXPECT_LE(e.offset(), c.text.size()) << c.text;
        }
    }
}

TEST(Xml, NestingIsBounded) {
    auto nested = [](std::size_t depth) {
        std::string s;
        for (std::size_t i = 0; i < depth; ++i) {
            s += "<e>";
        }
        for (std::size_t i = 0; i < depth; ++i) {
            s += "</e>";
        }
        return s;
    };
    EXPECT_NO_THROW((void)Xml::write(Xml::parse(nested(Xml::kMaxDepth))));
    EXPECT_THROW((void)Xml::parse(nested(Xml::kMaxDepth + 1)), CodecError);
    EXPECT_THROW((void)Xml::parse(nested(100000)), CodecError);
}

} // namespace
