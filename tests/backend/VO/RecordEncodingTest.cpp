/*
 * Pins the wire form of records: their AMF values, their AMF0 bytes and their JSON text. Each test
 * fills records in memory and calls toValue(), then reads the Value directly, encodes it with
 * Amf0Writer and the fixture's registry, or prints it with Json::stringify. One test also goes the
 * whole way back, through Amf0Reader and registry.toRecord. Field order, the _explicitType entry
 * and the presence of a class alias are all part of what is checked.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Amf0Bytes.h"
#include "RecordFixtures.h"
#include "backend/VO/CraftMetaVO.h"
#include "backend/VO/IntermediateCraftVO.h"
#include "backend/VO/SceneProgressVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/StructureMetaVO.h"
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/codec/Json.h"

namespace backend::VO::testing {
namespace {

using platform::Json;
using platform::amf::Amf0Reader;
using platform::amf::Amf0Writer;
using platform::amf::Value;

// Limits and probability stay at their defaults, so two rewards built here differ just by key and
// amount.
std::shared_ptr<SceneRewardVO> reward(const char* key, int amount) {
    auto r = std::make_shared<SceneRewardVO>();
    r->scene = "s1";
    r->rewardTypeKey = key;
    r->amount = amount;
    return r;
}

std::shared_ptr<IntermediateCraftVO> slot(int id, int gold) {
    auto c = std::make_shared<IntermediateCraftVO>();
    c->slotId = id;
    c->realCash = gold;
    return c;
}

class RecordEncodingTest : public RecordTest {};

// The outer record and its nested rewards are sent differently: the outer one is an anonymous
// object that names its type in a field, while a reward keeps both the alias and the field.
TEST_F(RecordEncodingTest, SceneProgressTravelsAsPlainObjectNamingItsType) {
    SceneProgressVO progress;
    progress.sceneName = "s1";
    progress.numHintsUsed = 2;
    progress.hiddenGribbet = true; // the client never reports the mascot
    progress.foundTimestampList = {1700000001, 1700000004};
    // The ink reward sits between two others to show that toValue() drops it and keeps the order
    // of the rest: xp, ink_black, mat_leaf go in, and xp, mat_leaf come out.
    progress.sceneRewardVOList = {reward("xp", 50), reward("ink_black", 1), reward("mat_leaf", 2)};
    progress.sceneStartTime = 1700000000;
    progress.recordNumCombo = 4;

    Value v = progress.toValue();
    EXPECT_FALSE(v.isTypedObject());
    EXPECT_EQ(v.get("_explicitType").asString(), "com.tovrin.backend.VO.SceneProgressVO");
    EXPECT_EQ(v.get("hiddenGribbet"), Value(false));
    Value rewards = v.get("sceneRewardVOList");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards.at(0).get("rewardTypeKey").asString(), "xp");
    EXPECT_EQ(rewards.at(1).get("rewardTypeKey").asString(), "mat_leaf");
    EXPECT_EQ(rewards.at(1).alias(), "com.tovrin.backend.VO.SceneRewardVO");
    EXPECT_EQ(rewards.at(1).get("_explicitType").asString(), "com.tovrin.backend.VO.SceneRewardVO");
    EXPECT_EQ(v.get("foundTimestampList").at(1).asInt(), 1700000004);
    // The record itself is left as the scene flow holds it.
    EXPECT_EQ(progress.sceneRewardVOList.size(), 3u);

    // The registry is passed here too, yet the output stays anonymous because the value itself
    // carries no alias.
    std::vector<std::uint8_t> bytes = Amf0Writer::encode(v, &registry);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0x03); // anonymous object marker, not a typed object

    // When filtering removes the sole reward, the field must still be an empty array, not null.
    SceneProgressVO none;
    none.sceneName = "s2";
    none.sceneRewardVOList = {reward("ink_black", 1)};
    Value empty = none.toValue().get("sceneRewardVOList");
    EXPECT_TRUE(empty.isArray());
    EXPECT_EQ(empty.size(), 0u);
}

TEST_F(RecordEncodingTest, IntermediateCraftBytesAreATypedObject) {
    IntermediateCraftVO c;
    c.slotId = 7;
    c.realCash = 2;
    Amf0Bytes expected;
    expected
        .typed("com.tovrin.backend.VO.IntermediateCraftVO") // 0x10, alias
        .key("slotId")
        .number(7) // numbers travel as AMF0 doubles
        .key("realCash")
        .number(2)
        .key("_explicitType")
        .string("com.tovrin.backend.VO.IntermediateCraftVO")
        .end();
    // The whole buffer is compared, so order counts as well as content: slotId, realCash, then
    // _explicitType last. Reordering the record's fields fails here even with correct values.
    EXPECT_EQ(Amf0Writer::encode(c.toValue(), &registry), expected.bytes);
}

TEST_F(RecordEncodingTest, CraftAndStructureMetaRoundTripWithTheirTypes) {
    CraftMetaVO craft;
    craft.intermediateCraftVOList = {slot(3, 2), slot(5, 0)};
    StructureMetaVO structure; // an upgrade with requirements but no slot: the list is sent empty

    // The record passes through real bytes, and the same registry serves both directions, so the
    // alias written is the one looked up on reading.
    Value craftValue = Amf0Reader::decode(Amf0Writer::encode(craft.toValue(), &registry), &registry);
    EXPECT_EQ(craftValue.alias(), "com.tovrin.backend.VO.CraftMetaVO");
    EXPECT_EQ(craftValue.get("_explicitType").asString(), "com.tovrin.backend.VO.CraftMetaVO");
    auto back = registry.toRecord<CraftMetaVO>(craftValue);
    // ASSERT rather than EXPECT, because the lines below dereference the result and index its
    // list.
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->intermediateCraftVOList.size(), 2u);
    EXPECT_EQ(back->intermediateCraftVOList[0]->slotId, 3);
    EXPECT_EQ(back->intermediateCraftVOList[0]->realCash, 2);
    EXPECT_EQ(back->intermediateCraftVOList[1]->_explicitType, "com.tovrin.backend.VO.IntermediateCraftVO");

    Value structureValue = structure.toValue();
    EXPECT_EQ(structureValue.alias(), "com.tovrin.backend.VO.StructureMetaVO");
    EXPECT_EQ(structureValue.get("_explicitType").asString(), "com.tovrin.backend.VO.StructureMetaVO");
    EXPECT_TRUE(structureValue.get("intermediateCraftVOList").isArray());
    EXPECT_EQ(structureValue.get("intermediateCraftVOList").size(), 0u);
}

TEST_F(RecordEncodingTest, SignedArgumentsRenderAsJson) {
    StructureMetaVO meta;
    meta.intermediateCraftVOList = {slot(3, 0)};
    // The text is compared as a whole, so key order, the lack of spaces and whole numbers printed
    // as 3 rather than 3.0 are all fixed.
    EXPECT_EQ(Json::stringify(meta.toValue()),
              R"({"intermediateCraftVOList":[{"slotId":3,"realCash":0,)"
              R"("_explicitType":"com.tovrin.backend.VO.IntermediateCraftVO"}],)"
              R"("_explicitType":"com.tovrin.backend.VO.StructureMetaVO"})");

    // Unset fields are still written out: the amounts appear as 0 and the optional ones as null,
    // with no key left out.
    SceneRewardVO r;
    r.rewardTypeKey = "xp"; // scene, probability: null
    EXPECT_EQ(Json::stringify(r.toValue()),
              R"({"scene":null,"rewardTypeKey":"xp","amount":0,"max_amount":0,"min_amount":0,)"
              R"("probability":null,"_explicitType":"com.tovrin.backend.VO.SceneRewardVO"})");
}

} // namespace
} // namespace backend::VO::testing
