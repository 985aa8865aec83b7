/*
 * Checks the small general helpers: angles, bit counts, text, copying between dynamic values,
 * class names and the object dump. Most are tables of inputs and expected results. The dump tests
 * replace the process-wide debug sink with one that collects lines in the fixture, then compare
 * the text, including what is cut off or blanked out. The nested levels of a dump return their
 * text to the level above, and only the top level writes to the log.
 */
#include "r51core/utils/GTUtil.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "r51core/R51.h"
#include "r51core/backend/BuildSettings.h"
#include "r51core/utils/MiscUtils.h"
#include "r51core/utils/cls2Str.h"

using platform::amf::Value;
using r51core::utils::GTUtil;
using r51core::utils::MiscUtils;

namespace r51core::utils {
// Declared in the real namespace and not in an unnamed one, because its qualified name decides
// what cls2Str returns. The type below lies outside any namespace and yields no name.
struct RuleVO {};
} // namespace r51core::utils
struct OutsideEveryPackage {};

TEST(GTUtil, AngleWrappingAndShortestTurn) {
    // Both 180 and -180 stay as they are, so the two ends of the range are distinct results: 540
    // turns into 180 but -540 into -180.
    const std::pair<double, double> degrees[] = {{180, 180},  {-180, -180}, {540, 180}, {-540, -180},
                                                 {190, -170}, {-190, 170},  {725, 5},   {0, 0}};
    for (const auto& [in, out] : degrees) {
        EXPECT_DOUBLE_EQ(GTUtil::unwrapDegrees(in), out) << in;
    }
    const double pi = 3.141592653589793;
    EXPECT_NEAR(GTUtil::unwrapRadian(3 * pi / 2), -pi / 2, 1e-12);
    // The sign gives the direction of the turn. From 350 to 10 the plain difference is -340, which
    // wraps to 20.
    const std::tuple<double, double, double> turns[] = {
        {350, 10, 20}, {10, 350, -20}, {170, -170, 20}, {0, 180, 180}};
    for (const auto& [from, to, delta] : turns) {
        EXPECT_DOUBLE_EQ(GTUtil::getDegreesShortDelta(from, to), delta) << from << " -> " << to;
    }
    // The plain difference is 2 * pi - 0.2, nearly a full turn, so the short way is 0.2 backwards.
    EXPECT_NEAR(GTUtil::getRadianShortDelta(-pi + 0.1, pi - 0.1), -0.2, 1e-12);
}

TEST(GTUtil, BitCountsClampAndBiasedPicks) {
    // The input is a number of distinct values, not the highest value: 8 values fit in 3 bits and
    // 9 need 4. Zero and negative counts give 0.
    const std::pair<std::int32_t, std::int32_t> bits[] = {{1, 0}, {2, 1},          {3, 2}, {8, 3},
                                                          {9, 4}, {536870912, 30}, {0, 0}, {-4, 0}};
    for (const auto& [in, out] : bits) {
        EXPECT_EQ(GTUtil::getBitCountForRange(in), out) << in;
    }
    EXPECT_EQ(GTUtil::clamp(-1), 0);
    EXPECT_EQ(GTUtil::clamp(5, 0, 3), 3);
    // NaN passes through instead of being forced to one of the limits.
    EXPECT_TRUE(std::isnan(GTUtil::clamp(NAN)));
    // The fixed seed makes the draws repeatable. A single draw would say little about the limits,
    // hence the loop; a bias of 1 has to give the upper limit on each pass.
    platform::Random::instance().seed(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(GTUtil::pickWithBias(0, 10, 1), 10);
        EXPECT_EQ(GTUtil::pickWithBias(5, 5), 5);
        int v = GTUtil::pickWithBias(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 6);
    }
}

TEST(GTUtil, TextHelpers) {
    EXPECT_EQ(GTUtil::escapeHTMLText("a<b & \"c\""), "a&lt;b &amp; &quot;c&quot;");
    // A word between bars stands for an entity. The result holds a single ampersand entity, so the
    // ampersand produced from the bars must not be escaped again.
    EXPECT_EQ(GTUtil::escapeHTMLText("it's |amp| >"), "it&apos;s &amp; &gt;");
    // Only the text after the last dot counts. A leading dot is treated like any other, and a name
    // without a dot gives an empty string.
    const std::pair<const char*, const char*> ext[] = {
        {"pack.tar.gz", "gz"}, {"name.", ""}, {".profile", "profile"}, {"README", ""}};
    for (const auto& [file, e] : ext) {
        EXPECT_EQ(GTUtil::getFileExtension(file), e) << file;
    }
}

TEST(GTUtil, DuckAssignCopiesWhatTheDestinationTakes) {
    // The order of the fields matters: extra sits between a and b, so the strict copy further down
    // stops with a done and b still untouched.
    Value source = Value::object();
    source.set("a", 1);
    source.set("extra", "x");
    source.set("b", 2);

    Value open = Value::object();
    GTUtil::duckAssign(source, open);
    EXPECT_EQ(open.get("extra").asString(), "x");

    Value sealed = Value::typedObject("com.tovrin.Rec");
    sealed.set("a", 0);
    sealed.set("b", 0);
    // Closes the object to new members, with the two fields set above as its fixed ones. Without
    // this it would accept extra as the open object does.
    sealed.setTraits(false, 2);
    GTUtil::duckAssign(source, sealed);
    EXPECT_EQ(sealed.get("a").asInt(), 1);
    EXPECT_EQ(sealed.get("b").asInt(), 2);
    EXPECT_FALSE(sealed.has("extra"));

    Value strict = Value::typedObject("com.tovrin.Rec");
    strict.set("a", 0);
    strict.set("b", 0);
    strict.setTraits(false, 2);
    try {
        // The last argument turns a field the destination cannot take from a silent skip into an
        // error.
        GTUtil::duckAssign(source, strict, true);
        FAIL() << "expected an error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Field 'extra' in source was not present in destination.");
    }
    EXPECT_EQ(strict.get("a").asInt(), 1); // copied before the refusal
    EXPECT_EQ(strict.get("b").asInt(), 0);
}

TEST(MiscUtils, Ceil) {
    // Negative values go up toward zero, so -2.5 gives -2 and -0.5 gives 0. NaN gives 0 as well.
    const std::pair<double, std::int32_t> cases[] = {{2.1, 3},  {2, 2},   {-2.5, -2}, {0.5, 1},
                                                     {-0.5, 0}, {NAN, 0}, {0, 0}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(MiscUtils::ceil(in), out) << in;
    }
}

TEST(Cls2Str, BareClassName) {
    EXPECT_EQ(r51core::utils::cls2Str<r51core::utils::RuleVO>(), "RuleVO");
    EXPECT_EQ(r51core::utils::cls2Str(r51core::utils::RuleVO{}), "RuleVO");
    EXPECT_EQ(r51core::utils::cls2Str<OutsideEveryPackage>(), std::nullopt);
}

namespace {

class DumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so it must not stay installed after the fixture is gone.
        // TearDown puts the previous one back, and it runs even when an ASSERT has ended the test
        // body early.
        previous = platform::DebugOutput::setSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override { platform::DebugOutput::setSink(previous); }
    platform::DebugOutput::Sink previous;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(DumpTest, NestedObjectGoesToTheFrameworkLog) {
    Value inner = Value::object();
    inner.set("c", "x");
    Value obj = Value::object();
    obj.set("a", 1);
    obj.set("b", inner);
    obj.set("list", Value::array({true, Value::null()}));
    // At the top level the text goes to the log and the return value is empty. Fields appear in
    // the order they were set, and each level of nesting adds one tab.
    EXPECT_EQ(GTUtil::dumpObjectToLogger("VessDataManager", obj), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "0 VessDataManager "
                        "[a] => 1\n"
                        "[b] => [object Object] {\n"
                        "\t[c] => x\n"
                        "}\n"
                        "[list] => [array of 2] {\n"
                        "\t[0] => true\n"
                        "\t[1] => null\n"
                        "}\n"
                        " null");
    // Deeper levels give their text back instead.
    EXPECT_EQ(GTUtil::dumpObjectToLogger("r", inner, 1), "\t[c] => x\n");
}

TEST_F(DumpTest, EmptyObjectWritesAnEmptyMessage) {
    GTUtil::dumpObjectToLogger("r", Value::object());
    // The two spaces in a row enclose the empty message.
    EXPECT_EQ(lines, (std::vector<std::string>{"0 r  null"}));
}

TEST_F(DumpTest, CyclesDepthAndSecretsAreBounded) {
    Value reply = Value::object();
    reply.set("self", reply); // a reply that refers back to itself
    // A copied Value refers to the same object, so setting a field through deep extends the tree
    // under reply. Moving deep to the new object each time builds a chain 100 levels long, beyond
    // the depth the dump will follow.
    Value deep = reply;
    for (int i = 0; i < 100; ++i) {
        Value next = Value::object();
        deep.set("next", next);
        deep = next;
    }
    // Fields such as password, auth and queryString are blanked out because of their key, whatever
    // they contain, while user is printed as it is.
    Value creds = Value::object();
    creds.set("password", "hunter2");
    creds.set("sessionToken", Value::object());
    creds.set("user", "ana");
    reply.set("auth", "abc");
    reply.set("account", creds);
    reply.set("queryString", "sid=s3ss10n");
    reply.set("hash_user_complete", "h4sh");
    // The key url is harmless, so here the constant has to be recognised inside the text. Only
    // that part is replaced and the rest of the address stays readable.
    reply.set("url", "https://x/?k=" + r51core::backend::BuildSettings::signingConstant());
    GTUtil::dumpObjectToLogger("r", reply);
    // Has to be fatal, because lines[0] would not exist if nothing had been written.
    ASSERT_EQ(lines.size(), 1u);
    const std::string& text = lines[0];
    EXPECT_NE(text.find("[self] => [object Object] <cycle>\n"), std::string::npos);
    EXPECT_NE(text.find("\t...\n"), std::string::npos);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("abc"), std::string::npos);
    EXPECT_EQ(text.find("s3ss10n"), std::string::npos);
    EXPECT_EQ(text.find("h4sh"), std::string::npos);
    EXPECT_EQ(text.find(r51core::backend::BuildSettings::signingConstant()), std::string::npos);
    EXPECT_NE(text.find("[url] => https://x/?k=<redacted>"), std::string::npos);
    EXPECT_NE(text.find("[password] => <redacted>"), std::string::npos);
    EXPECT_NE(text.find("[user] => ana"), std::string::npos);
    // The nesting stops at the bound: no line is indented deeper than it.
    EXPECT_EQ(text.find(std::string(GTUtil::MAX_DUMP_DEPTH + 1, '\t')), std::string::npos);
}
