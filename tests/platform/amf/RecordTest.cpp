#include <gtest/gtest.h>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/RecordLog.h"

using namespace platform::amf;

namespace {

struct ItemVO : AmfRecordBase<ItemVO> {
    static constexpr std::string_view ALIAS = "test.ItemVO";
    std::int32_t item_id = 0;
    std::string name;
    static const RecordFields<ItemVO>& fields() {
        static const RecordFields<ItemVO> f{{"item_id", &ItemVO::item_id}, {"name", &ItemVO::name}};
        return f;
    }
};

struct BaseVO : AmfRecordBase<BaseVO> {
    static constexpr std::string_view ALIAS = "test.BaseVO";
    double created_at = 0;
    static const RecordFields<BaseVO>& fields() {
        static const RecordFields<BaseVO> f{{"created_at", &BaseVO::created_at}};
        return f;
    }
};

struct PlayerVO : AmfRecordBase<PlayerVO> {
    static constexpr std::string_view ALIAS = "test.PlayerVO";
    std::int32_t user_id = 0;
    std::uint32_t coins = 0;
    std::int64_t facebook_id = 0;
    bool is_new = false;
    std::string display_name = "nobody";
    std::vector<std::int32_t> level_scores;
    std::vector<ItemVO> items;
    std::shared_ptr<ItemVO> favourite;
    std::optional<std::string> nickname;
    Value extra;
    static const RecordFields<PlayerVO>& fields() {
        static const RecordFields<PlayerVO> f{
            {"user_id", &PlayerVO::user_id},
            {"coins", &PlayerVO::coins},
            {"facebook_id", &PlayerVO::facebook_id},
            {"is_new", &PlayerVO::is_new},
            {"display_name", &PlayerVO::display_name},
            {"level_scores", &PlayerVO::level_scores},
            {"items", &PlayerVO::items},
            {"favourite", &PlayerVO::favourite},
            {"nickname", &PlayerVO::nickname},
            {"extra", &PlayerVO::extra},
        };
        return f;
    }
};

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerVO::registerAlias(registry);
        ItemVO::registerAlias(registry);
    }
    ClassAliasRegistry registry;
};

TEST_F(RecordTest, ReadsFieldsByWireNameConvertingKinds) {
    Value v = Value::typedObject("test.PlayerVO");
    v.set("user_id", 3000000000.0); // wraps like int()
    v.set("coins", "250");
    v.set("facebook_id", Value::date(100000123456789.0)); // a date reads as its time
    v.set("is_new", 1);
    v.set("level_scores", Value::vectorInt({5, 6}));
    Value item = Value::typedObject("test.ItemVO");
    item.set("item_id", 9).set("name", "lamp");
    Value collection = Value::typedObject("flex.messaging.io.ArrayCollection");
    collection.set("source", Value::array({item}));
    v.set("items", collection);
    v.set("favourite", item);
    v.set("nickname", "Zed");
    v.set("extra", Value::array({1, 2}));
    v.set("unknown_field", 1);

    auto p = registry.toRecord<PlayerVO>(v);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->user_id, -1294967296);
    EXPECT_EQ(p->coins, 250u);
    EXPECT_EQ(p->facebook_id, 100000123456789);
    EXPECT_TRUE(p->is_new);
    EXPECT_EQ(p->display_name, "nobody"); // absent: keeps its default
    EXPECT_EQ(p->level_scores, (std::vector<std::int32_t>{5, 6}));
    ASSERT_EQ(p->items.size(), 1u);
    EXPECT_EQ(p->items[0].name, "lamp");
    ASSERT_TRUE(p->favourite);
    EXPECT_EQ(p->favourite->item_id, 9);
    EXPECT_EQ(p->nickname.value_or(""), "Zed");
    EXPECT_EQ(p->extra.size(), 2u);
}

struct WideVO : AmfRecordBase<WideVO> {
    static constexpr std::string_view ALIAS = "test.WideVO";
    std::uint64_t big = 0;
    std::int64_t huge = 5;
    float ratio = 0;
    static const RecordFields<WideVO>& fields() {
        static const RecordFields<WideVO> f{
            {"big", &WideVO::big}, {"huge", &WideVO::huge}, {"ratio", &WideVO::ratio}};
        return f;
    }
};

TEST_F(RecordTest, WideFieldsTakeOutOfRangeNumbersSafely) {
    WideVO w;
    EXPECT_TRUE(w.setField("big", -1.0));
    EXPECT_EQ(w.big, ~std::uint64_t{0});
    EXPECT_TRUE(w.setField("huge", 1e300)); // beyond 64 bits: the default, not undefined behaviour
    EXPECT_EQ(w.huge, 0);
    EXPECT_TRUE(w.setField("ratio", "0.5"));
    EXPECT_EQ(w.ratio, 0.5f);
}

TEST_F(RecordTest, NullResetsAFieldAndWrongKindsLeaveItAlone) {
    PlayerVO p;
    p.display_name = "kept";
    p.user_id = 4;
    EXPECT_FALSE(p.setField("display_name", Value::object()));
    EXPECT_FALSE(p.setField("user_id", Value::array()));
    EXPECT_EQ(p.display_name, "kept");
    EXPECT_EQ(p.user_id, 4);
    EXPECT_TRUE(p.setField("display_name", nullptr));
    EXPECT_EQ(p.display_name, "");
    EXPECT_FALSE(p.setField("no_such_field", 1));
    EXPECT_TRUE(p.getField("no_such_field").isUndefined());
}

TEST_F(RecordTest, EncodesAsATypedObjectInFieldOrderAndRoundTripsThroughAmf3) {
    PlayerVO p;
    p.user_id = 7;
    p.items.push_back(ItemVO{});
    p.items[0].name = "key";
    Value v = p.toValue();
    EXPECT_EQ(v.alias(), "test.PlayerVO");
    EXPECT_EQ(v.keys(), p.fieldNames());
    EXPECT_TRUE(v["favourite"].isNull());
    EXPECT_TRUE(v["nickname"].isNull());
    EXPECT_EQ(v["items"].at(0).alias(), "test.ItemVO");

    Value back = Amf3Reader::decode(Amf3Writer::encode(v, &registry), &registry);
    auto q = registry.toRecord<PlayerVO>(back);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->user_id, 7);
    EXPECT_EQ(q->items.at(0).name, "key");
    EXPECT_FALSE(q->favourite);
}

TEST_F(RecordTest, RegistryBindsOnlyRegisteredAliases) {
    Value unknown = Value::typedObject("test.Unregistered");
    unknown.set("a", 1);
    EXPECT_EQ(registry.toRecord(unknown), nullptr);
    EXPECT_EQ(registry.toRecord(Value::object()), nullptr);
    EXPECT_EQ(registry.toRecord(Value(3)), nullptr);
    EXPECT_EQ(registry.aliasOf<PlayerVO>(), "test.PlayerVO");
    EXPECT_EQ(registry.aliasOf<BaseVO>(), "");
    EXPECT_TRUE(registry.hasRecord("test.ItemVO"));
    registry.unregister("test.ItemVO");
    EXPECT_FALSE(registry.isRegistered("test.ItemVO"));
    EXPECT_EQ(registry.aliasOf<ItemVO>(), "");
    // A second registration of the alias replaces the first binding.
    registry.registerClassAlias<BaseVO>("test.PlayerVO");
    EXPECT_TRUE(std::dynamic_pointer_cast<BaseVO>(registry.createRecord("test.PlayerVO")));
    EXPECT_EQ(registry.aliasOf<PlayerVO>(), "");
}

// A record that another extends: the base lists its fields for the derived table too.
struct EntryVO : AmfRecordBase<EntryVO> {
    static constexpr std::string_view ALIAS = "test.EntryVO";
    std::string key;
    std::int32_t amount = 0;
    static const RecordFields<EntryVO>& fields() {
        static const RecordFields<EntryVO> f = [] {
            RecordFields<EntryVO> t;
            appendFields(t);
            return t;
        }();
        return f;
    }
    template <class T> static void appendFields(RecordFields<T>& t) {
        t.add("key", &EntryVO::key).add("amount", &EntryVO::amount);
    }
};

struct DatedEntryVO : AmfRecordBase<DatedEntryVO, EntryVO> {
    static constexpr std::string_view ALIAS = "test.DatedEntryVO";
    static constexpr std::string_view NAME = "DatedEntry";
    double date = 0;
    static const RecordFields<DatedEntryVO>& fields() {
        static const RecordFields<DatedEntryVO> f = [] {
            RecordFields<DatedEntryVO> t;
            EntryVO::appendFields(t);
            t.add("date", &DatedEntryVO::date);
            return t;
        }();
        return f;
    }
};

// No alias: sent as an anonymous object.
struct NoteVO : AmfRecordBase<NoteVO> {
    static constexpr std::string_view ALIAS = "";
    static constexpr std::string_view NAME = "NoteVO";
    std::string text;
    static const RecordFields<NoteVO>& fields() {
        static const RecordFields<NoteVO> f{{"text", &NoteVO::text}};
        return f;
    }
};

TEST_F(RecordTest, ExtendingRecordTakesAndWritesTheBaseFieldsUnderItsOwnAlias) {
    DatedEntryVO::registerAlias(registry);
    Value v = Value::typedObject("test.DatedEntryVO");
    v.set("date", 12.5).set("key", "silk").set("amount", "3");

    std::shared_ptr<EntryVO> asBase = registry.toRecord<EntryVO>(v);
    ASSERT_TRUE(asBase);
    auto* dated = dynamic_cast<DatedEntryVO*>(asBase.get());
    ASSERT_NE(dated, nullptr);
    EXPECT_EQ(dated->key, "silk");
    EXPECT_EQ(dated->amount, 3);
    EXPECT_EQ(dated->date, 12.5);

    // Through the base: the derived record's alias, fields base first, get/set of either part.
    Value out = asBase->toValue();
    EXPECT_EQ(out.alias(), "test.DatedEntryVO");
    EXPECT_EQ(out.keys(), (std::vector<std::string>{"key", "amount", "date"}));
    EXPECT_TRUE(asBase->setField("date", 1.0));
    EXPECT_EQ(asBase->getField("date").asNumber(), 1.0);
    EXPECT_EQ(asBase->getField("amount").asInt(), 3);
    // The base alone knows only its own fields.
    EXPECT_EQ(EntryVO().fieldNames(), (std::vector<std::string>{"key", "amount"}));
}

TEST_F(RecordTest, UnknownFieldsAreIgnoredAndNotedOncePerRecordTypeAndName) {
    std::vector<std::string> log;
    auto old = RecordLog::setSink([&](std::string_view line) { log.emplace_back(line); });
    RecordLog::resetNoted();

    Value item = Value::object();
    item.set("item_id", 4).set("added_later", 1).set("name", "lamp");
    auto first = ItemVO::from(item);
    auto second = ItemVO::from(item); // the same column on every row: noted once
    Value entry = Value::typedObject("test.DatedEntryVO");
    entry.set("added_later", 1).set("other", 2);
    auto dated = DatedEntryVO::from(entry); // another record type: noted again

    RecordLog::setSink(std::move(old));
    RecordLog::resetNoted();
    ASSERT_TRUE(first && second && dated);
    EXPECT_EQ(second->item_id, 4);
    EXPECT_EQ(second->name, "lamp"); // fields after the unknown one are still read
    // A record without NAME is named by the last part of its alias.
    EXPECT_EQ(log, (std::vector<std::string>{"ItemVO: unknown field added_later ignored",
                                             "DatedEntry: unknown field added_later ignored",
                                             "DatedEntry: unknown field other ignored"}));
}

TEST_F(RecordTest, FromTakesOnlyObjectsAndRecordsWithoutAliasEncodeAnonymously) {
    Value typedOther = Value::typedObject("test.SomethingElse");
    typedOther.set("text", "hi");
    auto note = NoteVO::from(typedOther); // by field name, whatever the alias
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "hi");
    for (const Value& notAnObject : {Value(), Value(nullptr), Value(3), Value("text"), Value::array()}) {
        EXPECT_EQ(NoteVO::from(notAnObject), nullptr);
    }

    Value out = note->toValue();
    EXPECT_TRUE(out.isObject());
    EXPECT_EQ(out.alias(), "");
    EXPECT_EQ(out["text"].asString(), "hi");
    Value back = Amf3Reader::decode(Amf3Writer::encode(out, &registry), &registry);
    EXPECT_EQ(back.alias(), "");
    EXPECT_EQ(NoteVO::from(back)->text, "hi");
}

} // namespace
