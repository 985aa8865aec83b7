/*
 * Pins how the dictionary, array, activity and type factory classes turn into tagged JSON and
 * back. Most reads go through a "type" member: it decides whether a reader accepts the object and
 * which class the factory builds for a nested one. Failures come in two forms, and the tests keep
 * them apart: refused input gives a VXKStatus, while a value the code cannot handle throws
 * platform::Error. A dictionary turns such a throw from a nested read into INTERNAL_ERROR, whereas
 * an array lets it pass. The last tests cover URI decoding, which fromJSONString applies before
 * parsing, and the activity's prefixed keys.
 */
#include <gtest/gtest.h>

#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "vxk/DataUtils.h"
#include "vxk/UriDecoder.h"
#include "vxk/VXKActivity.h"
#include "vxk/VXKArray.h"
#include "vxk/VXKDictionary.h"
#include "vxk/VXKUser.h"

using namespace vxk;
using platform::Json;
using platform::amf::Value;

namespace {
// Written and read back through the JSON text, as the native side would echo it.
template <class T> std::shared_ptr<T> roundTrip(const T& object) {
    // Reading into a fresh object means that whatever the tests find in it came through the text.
    auto back = std::make_shared<T>();
    EXPECT_EQ(back->fromJSON(Json::parse(object.toJSONString())).value(), VXKStatus::SUCCESS);
    return back;
}
} // namespace

TEST(VXKSerialization, DictionaryWritesNestedObjectsInTheirFormsAndTheTagLast) {
    VXKDictionary d;
    EXPECT_EQ(d.setValueFromInt("logLevel", 3).value(), VXKStatus::SUCCESS);
    EXPECT_EQ(d.setValueFromDictionary("SN_GOOGLEPLUS", std::make_shared<VXKDictionary>()).value(), 0);
    // The store itself succeeds; the entry loses only on writing, when the class tag takes the
    // same key.
    EXPECT_EQ(d.setValue("type", std::string("mine")).value(), 0);
    Value written = d.toJSON();
    EXPECT_EQ(written.get("logLevel").asInt(), 3);
    EXPECT_EQ(written.get("SN_GOOGLEPLUS").get("type").asString(), "VXKDictionary");
    EXPECT_EQ(written.get("type").asString(), "VXKDictionary") << "the tag wins over an own entry";
    // The tag is the last key even though an entry named "type" was stored before writing.
    EXPECT_EQ(written.keyAt(written.propertyCount() - 1), "type");

    auto back = roundTrip(d);
    EXPECT_EQ(back->getValueAsInt("logLevel"), 3);
    EXPECT_NE(back->getValueAsDictionary("SN_GOOGLEPLUS"), nullptr);
    EXPECT_FALSE(back->has("type")) << "an entry named type is lost on the way";
    // Two entries remain, logLevel and SN_GOOGLEPLUS; the tag is not counted as one.
    EXPECT_EQ(back->size(), 2);
}

TEST(VXKSerialization, DictionaryReaderKeepsUntaggedObjectsPlainAndRefusesWrongTags) {
    VXKDictionary d;
    // One read covers the member forms: an untagged object, a fraction, a text and an object whose
    // tag the factory does not build. None of them makes the read fail.
    EXPECT_EQ(d.fromJSON(Json::parse(R"({"type":"VXKDictionary","plain":{"a":1},"n":2.5,"t":"x",
                                         "act":{"type":"VXKActivity","ACTIVITY_KEY_BODY":"b"}})"))
                  .value(),
              VXKStatus::SUCCESS);
    EXPECT_EQ(d.getValueAsDictionary("plain"), nullptr) << "an untagged object stays plain";
    EXPECT_EQ(d.getValueType("plain"), "object");
    EXPECT_EQ(d.getValueAsDictionary("act"), nullptr) << "the factory has no row for activities";
    EXPECT_EQ(d.getValueAsInt("n"), 0) << "2.5 is no integer";
    EXPECT_EQ(d.getValue("t"), "x");
    EXPECT_EQ(d.getValueType("missing"), "undefined");

    // Holds an entry beforehand so that the refusals below can be shown to leave the content
    // alone: the tag has to be checked before anything is cleared or stored.
    VXKDictionary untouched;
    (void)untouched.setValue("keep", std::string("me"));
    EXPECT_EQ(untouched.fromJSON(Json::parse(R"({"type":"VXKArray","data":[1]})")).value(),
              VXKStatus::INVALID_ARGUMENT);
    EXPECT_EQ(untouched.fromJSON(Value::null()).value(), VXKStatus::INVALID_ARGUMENT);
    EXPECT_EQ(untouched.fromJSON(Json::parse(R"({"keep":"no tag"})")).value(), VXKStatus::INVALID_ARGUMENT);
    EXPECT_EQ(untouched.getValue("keep"), "me");
    // A value that is no object at all throws, unlike null or a wrong tag, which are answered with
    // a status.
    EXPECT_THROW((void)untouched.fromJSON(Value("text")), platform::Error);
}

TEST(VXKSerialization, ANullMemberEndsTheDictionaryReadWithAnInternalError) {
    VXKDictionary d;
    // The order of members matters here: "a" stands before the null "b", so it is stored by the
    // time the read stops.
    EXPECT_EQ(d.fromJSON(Json::parse(R"({"type":"VXKDictionary","a":"1","b":null})")).value(),
              VXKStatus::INTERNAL_ERROR);
    EXPECT_EQ(d.getValue("a"), "1") << "what was read before stays";
}

TEST(VXKSerialization, DictionaryCountFollowsTheEntriesNotTheStores) {
    VXKDictionary d;
    (void)d.setValue("a", std::string("1"));
    (void)d.setValue("a", std::string("2"));
    // The second store under "a" replaces the first, so two stores make one entry.
    EXPECT_EQ(d.size(), 1);
    // Removing an unknown key counts as success and must not lower the count.
    EXPECT_EQ(d.remove("missing").value(), VXKStatus::SUCCESS);
    EXPECT_EQ(d.size(), 1);
    (void)d.remove("a");
    EXPECT_TRUE(d.isEmpty());
    EXPECT_EQ(d.setValue("a", std::nullopt).value(), VXKStatus::INVALID_ARGUMENT);
    EXPECT_EQ(d.setValueFromVXKArray("a", nullptr).value(), VXKStatus::INVALID_ARGUMENT);
}

TEST(VXKSerialization, ArrayKindsComeFromPushesOrTheFirstElementRead) {
    VXKArray texts;
    EXPECT_EQ(texts.pushValue(std::string("a")).value(), 0);
    // The first accepted push fixes the kind, and a push of another kind is refused from then on.
    EXPECT_EQ(texts.pushInt(5).value(), VXKStatus::INVALID_ARGUMENT) << "kind is String already";
    auto back = roundTrip(texts);
    EXPECT_EQ(back->getValueType(), "String");
    ASSERT_NE(back->toStringArray(), nullptr);
    EXPECT_EQ(back->getValueAt(0), "a");

    VXKArray ints;
    // Zero is refused even by an array without a kind, and the refused push must not fix the kind.
    EXPECT_EQ(ints.pushInt(0).value(), VXKStatus::INVALID_ARGUMENT);
    EXPECT_EQ(ints.getValueType(), std::nullopt);

    VXKArray users;
    EXPECT_EQ(users.pushUserValue(std::make_shared<VXKUser>()).value(), 0);
    EXPECT_EQ(users.pushValue(std::string("id")).value(), VXKStatus::INVALID_ARGUMENT);
    // The kind would fit here; it is the null itself that is refused.
    EXPECT_EQ(users.pushUserValue(nullptr).value(), VXKStatus::INVALID_ARGUMENT);

    // The first element alone decides the kind: 1.5 gives "int" although it is no integer, and an
    // object gives its tag. An empty list or an untagged first object leaves the kind unset, yet
    // the read still succeeds.
    struct Case {
        const char* json;
        std::optional<std::string> kind;
    } reads[] = {
        {R"({"type":"VXKArray","data":[]})", std::nullopt},
        {R"({"type":"VXKArray","data":[1.5,2]})", "int"},
        {R"({"type":"VXKArray","data":["x"]})", "String"},
        {R"({"type":"VXKArray","data":[{"type":"VXKRequest"}]})", "VXKRequest"},
        {R"({"type":"VXKArray","data":[{"a":1}]})", std::nullopt},
    };
    for (const auto& c : reads) {
        VXKArray a;
        EXPECT_EQ(a.fromJSON(Json::parse(c.json)).value(), VXKStatus::SUCCESS) << c.json;
        EXPECT_EQ(a.getValueType(), c.kind) << c.json;
    }
    VXKArray numbers;
    (void)numbers.fromJSON(Json::parse(R"({"type":"VXKArray","data":[1.5,2]})"));
    // Zero is the answer both for 1.5, which is no integer, and for index 7 past the end, so a
    // caller cannot tell these from each other by the result.
    EXPECT_EQ(numbers.getIntAt(0), 0);
    EXPECT_EQ(numbers.getIntAt(1), 2);
    EXPECT_EQ(numbers.getIntAt(7), 0);
    EXPECT_EQ(numbers.toStringArray(), nullptr);
    VXKArray empty;
    (void)empty.fromJSON(Json::parse(R"({"type":"VXKArray","data":[]})"));
    // Without a kind every conversion gives null, not an empty list, so callers have to check
    // before using the result.
    EXPECT_EQ(empty.toStringArray(), nullptr);
    EXPECT_EQ(empty.toIntArray(), nullptr);
    EXPECT_EQ(empty.toUserArray(), nullptr);
    EXPECT_EQ(empty.toRequestArray(), nullptr);
    // A missing "data" member is an error, while the empty list above is a valid array.
    VXKArray noData;
    EXPECT_EQ(noData.fromJSON(Json::parse(R"({"type":"VXKArray"})")).value(), VXKStatus::INVALID_ARGUMENT);
}

TEST(VXKSerialization, ArrayReaderPassesAFactoryErrorToTheReaderAbove) {
    VXKArray a;
    // The text is readable but the Boolean after it is not, and the array does not catch what the
    // factory throws.
    EXPECT_THROW((void)a.fromJSON(Json::parse(R"({"type":"VXKArray","data":["x",true]})")), platform::Error);
    VXKDictionary d;
    // The same kind of failure one level down: the array throws on its null element and the
    // enclosing dictionary turns that into a status.
    EXPECT_EQ(d.fromJSON(Json::parse(R"({"type":"VXKDictionary","list":{"type":"VXKArray","data":[null]}})"))
                  .value(),
              VXKStatus::INTERNAL_ERROR);
}

TEST(VXKSerialization, TypeFactoryDispatchesOnTheTag) {
    auto user =
        valueAs<VXKUser>(DataUtils::initializeFromObject(Json::parse(R"({"type":"VXKUser","vxkID":"7"})")));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->vxkID(), "7");
    Value activity = Json::parse(R"({"type":"VXKActivity","x":"y"})");
    // A tag the factory does not build hands back the very node it was given, not a copy, so a
    // change through one is seen through the other.
    auto same = std::get<Value>(DataUtils::initializeFromObject(activity));
    EXPECT_TRUE(same.sameNode(activity));
    EXPECT_EQ(same.get("type").asString(), "VXKActivity");
    // With a target given, the factory fills that object and returns it instead of making a new
    // one.
    auto target = std::make_shared<VXKArray>();
    auto filled = DataUtils::initializeFromObject(Json::parse(R"({"type":"VXKArray","data":["a"]})"), target);
    EXPECT_EQ(valueAs<VXKArray>(filled), target);
    // Numbers come back as double even when the value was an integer.
    EXPECT_EQ(std::get<double>(DataUtils::initializeFromObject(Value(3))), 3.0);
    EXPECT_THROW((void)DataUtils::initializeFromObject(Value(false)), platform::Error);
}

TEST(VXKSerialization, FromJSONStringDecodesAllButReservedEscapes) {
    VXKDictionary d;
    // Braces and quotes escaped, the colon plain.
    EXPECT_EQ(d.fromJSONString("%7B%22type%22:%22VXKDictionary%22%7D").value(), VXKStatus::SUCCESS);
    EXPECT_TRUE(d.isEmpty());
    // The escaped colon stays %3A, which no JSON parser reads.
    EXPECT_THROW((void)d.fromJSONString("%7B%22type%22%3A%22VXKDictionary%22%7D"), platform::Error);
    // Having no text to parse is reported by status; only text that fails to parse throws.
    EXPECT_EQ(d.fromJSONString("").value(), VXKStatus::INVALID_ARGUMENT);
    EXPECT_EQ(d.fromJSONString(std::nullopt).value(), VXKStatus::INVALID_ARGUMENT);
}

TEST(VXKSerialization, UriDecodingOfAWholeUri) {
    struct Case {
        const char* in;
        const char* out;
    } ok[] = {
        {"a%20b", "a b"},
        {"%3B%2F%3F%3A%40%26%3D%2B%24%2C%23", "%3B%2F%3F%3A%40%26%3D%2B%24%2C%23"}, // reserved stay
        {"%3a", "%3a"},
        {"%C3%A9", "\xC3\xA9"},
        {"%E2%82%AC!", "\xE2\x82\xAC!"},
        {"plain:/?", "plain:/?"},
    };
    for (const auto& c : ok) {
        EXPECT_EQ(UriDecoder::decodeURI(c.in), c.out) << c.in;
    }
    // In order: no digits, one digit, a non-hex digit, a sequence cut short, a second byte that is
    // no continuation (0x41), an overlong form of zero, the surrogate U+D800, and a byte that
    // never occurs in UTF-8.
    for (const char* bad : {"%", "%4", "%G0", "%C3", "%C3%41", "%C0%80", "%ED%A0%80", "%FF"}) {
        EXPECT_THROW((void)UriDecoder::decodeURI(bad), platform::Error) << bad;
    }
}

TEST(VXKSerialization, ActivityStoresTextsUnderPrefixedKeys) {
    VXKActivity activity;
    EXPECT_EQ(activity.set_subject(std::string("Hello")).value(), 0);
    EXPECT_EQ(activity.set_body(std::nullopt).value(), VXKStatus::INVALID_ARGUMENT);
    EXPECT_EQ(activity.body(), std::nullopt);
    Value written = activity.toJSON();
    // Two properties are the subject and the tag; the refused body has left no empty member
    // behind.
    EXPECT_EQ(written.propertyCount(), 2u);
    EXPECT_EQ(written.get("ACTIVITY_KEY_SUBJECT").asString(), "Hello");
    EXPECT_EQ(written.get("type").asString(), "VXKActivity");
    EXPECT_EQ(activity.getValueByKeyString("ACTIVITY_KEY_SUBJECT"), "Hello");
}
