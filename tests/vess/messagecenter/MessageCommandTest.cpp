// The console's `msg` as the message tiles and holders will act: the server call of an accept, an
// ignore and an accept-all (the gifts category's gifts in return apart from its gifts), what a
// success announces and replies, a failure that leaves the request waiting, and the counts.
#include "vess/messagecenter/MessageCommand.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/messagecenter/MessageCenterFixture.h"

namespace messagecentertest {
namespace {

using vess::messagecenter::MessageCommand;

// Starts each test with five pending requests and no recorded calls. A test runs a command line,
// compares calls() with what should have gone out, then answers and looks at the centre and at the
// log of replies.
class MessageCommandTest : public MessageCenterFixture {
protected:
    void SetUp() override {
        MessageCenterFixture::SetUp();
        MessageCommand::registerCommand();
        // Types 11 and 17 both belong to the gifts category, which is what the accept-all test
        // relies on; the material request and the invitation serve the single accept and ignore.
        startWith(pending({request("g1", 11, "1", "amber"), request("r1", 17, "1", "silver*25"),
                           request("g2", 11, "2", "amber"), request("m1", 12, "3", "coal"),
                           request("i1", 10, "4")}));
        // Drops what the start itself sent, so calls() lists only what a command causes.
        forgetCalls();
    }
    // Each call sent since the last look, as "command action sub-action type ids".
    std::vector<std::string> calls() {
        // Flushed first, since a command's call may still be waiting to go out. Reading the list
        // does not empty it: answerAll() goes over the same calls afterwards and then forgets
        // them.
        flush();
        std::vector<std::string> out;
        for (const auto& c : sent()) {
            std::string line = c.command;
            for (std::size_t i = 0; i < c.args.size(); ++i) {
                const auto arg = c.args.at(i);
                line += " " + (arg.isNumber() ? std::to_string(arg.asInt()) : arg.asString());
            }
            out.push_back(line);
        }
        return out;
    }
    // Answers every recorded call with an empty object as success. It does not flush, so calls()
    // or flush() has to come first.
    void answerAll() {
        for (const auto& c : sent()) {
            answer(c, Value::object());
        }
        forgetCalls();
    }
};

TEST_F(MessageCommandTest, AcceptAndIgnoreActAsATileAndOnlyAnAcceptReplies) {
    EXPECT_EQ(MessageCommand::run({"accept", "nope"}), "msg: no pending request nope");
    EXPECT_EQ(MessageCommand::run({"accept", "g1"}), "msg: accepting g1");
    // The type and the id come from the pending request, since the command line named only g1.
    EXPECT_EQ(calls(), std::vector<std::string>{"appRequest.processRequest ACCEPT_SEND_ALL ACCEPT 11 g1"});
    EXPECT_TRUE(centre.findRequest("g1")) << "held until the server answers";
    answerAll();
    EXPECT_FALSE(centre.findRequest("g1"));
    EXPECT_EQ(sending->log, std::vector<std::string>{"reply g1"});

    EXPECT_EQ(MessageCommand::run({"ignore", "m1"}), "msg: ignoring m1");
    EXPECT_EQ(calls(), std::vector<std::string>{"appRequest.processRequest ACCEPT_SEND_ALL IGNORE 12 m1"});
    answerAll();
    EXPECT_FALSE(centre.findRequest("m1"));
    EXPECT_EQ(sending->log.size(), 1U) << "an ignored request is not answered";

    EXPECT_EQ(MessageCommand::run({"accept", "i1"}), "msg: accepting i1");
    flush();
    // answerAll() has forgotten the earlier calls, so the last one is the accept of i1.
    answerFailure(sent().back());
    forgetCalls();
    EXPECT_TRUE(centre.findRequest("i1")) << "a refused accept leaves it waiting";
    // Only g1 counts as accepted; the ignored m1 and the refused i1 do not.
    EXPECT_EQ(MessageCommand::run({"status"}), "requests: accepted 1, replies 0, gifts sent 0");
}

TEST_F(MessageCommandTest, AcceptingAllGiftsSendsTheGiftsInReturnAndTheGiftsApart) {
    // The 3 are g1, g2 and r1, although r1 is of type 17. Each type goes out in its own call, the
    // gifts in return first.
    EXPECT_EQ(MessageCommand::run({"accept_all", "11"}), "msg: accepting 3 of type 11");
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"appRequest.processRequest ACCEPT_SEND_ALL ACCEPT 17 r1",
                                        "appRequest.processRequest ACCEPT_SEND_ALL ACCEPT 11 g1,g2"}));
    answerAll();
    EXPECT_TRUE(centre.getRequestsOfType(11)->empty());
    // One reply batch for each call: r1 alone, then g1 and g2.
    EXPECT_EQ(sending->log, (std::vector<std::string>{"replies 1", "replies 2"}))
        << "each batch replied in order";
    EXPECT_EQ(MessageCommand::run({"accept_all", "16"}), "msg: accepting 0 of type 16");
    EXPECT_TRUE(calls().empty()) << "nothing held, nothing sent";
    EXPECT_EQ(MessageCommand::run({"status"}), "requests: accepted 3, replies 0, gifts sent 0");
    // rfind() from position 0 can only match at the start, so this tests the prefix and leaves the
    // rest of the usage text open.
    EXPECT_EQ(MessageCommand::run({}).rfind("usage: msg ", 0), 0U);
}

// What the server last named as today's receivers of a type, one type apart from another.
TEST_F(MessageCommandTest, SentNamesTheReceiversTheServerRecordedToday) {
    centre.setRequestExcludeIds(15, {"5010", "5011"});
    centre.setRequestExcludeIds(12, {"5012"});
    EXPECT_EQ(MessageCommand::run({"sent", "15"}),
              "msg: the server recorded 2 requests of type 15 today: 5010,5011");
    EXPECT_EQ(MessageCommand::run({"sent", "12"}),
              "msg: the server recorded 1 request of type 12 today: 5012");
    // Type 14 was given no receivers, so the line ends without a colon and a list.
    EXPECT_EQ(MessageCommand::run({"sent", "14"}), "msg: the server recorded 0 requests of type 14 today");
    EXPECT_EQ(MessageCommand::run({"sent"}), "usage: msg sent TYPE");
}

} // namespace
} // namespace messagecentertest
