// One message tile on the generated art: its lines, thumbnail and accept label by type and
// parameter (the "xp*" gifts in return, a material static data does not know), the sender's name
// (a community stranger by play id, plain text only, anonymous without a sender), a portrait from
// elsewhere refused, a value that is no request, and a game notice dismissed without the server.
#include "vess/messagecenter/ui/tiles/MessageTile.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/RequestVO.h"
#include "platform/display/MovieClip.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/messagecenter/ui/MessagesArtFixture.h"
#include "vess/messagecenter/ui/tiles/GameNotificationsTile.h"
#include "vess/ui/base/text/GameText.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::messagecenter::GameNotificationsTile;
using vess::messagecenter::MessageTile;
using Value = platform::amf::Value;

// The parameter string doubles as the request key. The sender objects default to empty values,
// which is why the rows of the first test all read "Anonymous".
std::shared_ptr<backend::VO::RequestVO> req(const std::string& id, int type, const std::string& params,
                                            Value sender = Value(), Value sendUser = Value()) {
    auto r = std::make_shared<backend::VO::RequestVO>();
    r->external_request_id = id;
    r->request_type = type;
    r->request_params = params;
    r->request_key = params;
    // A sender id is present even when no sender object is given, so the "no sender" case shows
    // that the id alone yields neither a name nor a portrait.
    r->sender_snf_id = "7";
    r->sender = std::move(sender);
    r->sendUser = std::move(sendUser);
    return r;
}

// The network type given here stays "mock" whatever the request id says, so a test can vary the
// id's prefix alone.
Value mockSender(const std::string& id) {
    Value v = Value::object();
    v.set("snf_type", Value("mock"));
    v.set("snf_id", Value(id));
    return v;
}

class MessageTileTest : public messagesarttest::MessagesArtFixture {
protected:
    // Any T must derive from MessageTile, because the tile is also stored in tiles_ for disposal.
    template <class T = MessageTile>
    std::shared_ptr<T> show(const std::shared_ptr<backend::VO::RequestVO>& r) {
        auto tile = WaitingForAssetsSprite::create<T>();
        tile->render(r);
        stage->addChild(tile);
        // Text fields and buttons can be read only once the assets are in and the UI is built, so
        // both are awaited. The check is an EXPECT because a fatal ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(pumpUntil([&] { return tile->isAllReady() && tile->uiCreated(); }));
        tiles_.push_back(tile);
        return tile;
    }
    // A missing field reads as "(none)", so it fails a comparison with "" instead of passing for
    // an empty line or crashing on null.
    static std::string text(const std::shared_ptr<r51core::ui::CustomTextField>& f) {
        return f ? f->text() : "(none)";
    }
    void TearDown() override {
        // Tiles go before the base fixture is torn down, while the stage and services they were
        // built on still stand.
        for (auto& t : tiles_) {
            t->dispose();
        }
        MessagesArtFixture::TearDown();
    }
    std::vector<std::shared_ptr<MessageTile>> tiles_;
};

// In this table the label depends on the type alone: "Help" for 12, 14 and 15, "Send" for every
// 16, "Accept" for the rest. For type 16 the parameter may be a fixed word such as "help_ink" or a
// material key, and it picks both the lines and the picture.
TEST_F(MessageTileTest, LinesThumbnailAndLabelFollowTheTypeAndItsParameter) {
    // The placeholders stay unresolved: thumbnailUrl() is compared as the catalogue address,
    // before any scale or host is filled in.
    const std::string m = "$CATALOG$/img/materials/$UISCALE$/";
    const struct {
        int type;
        const char* params;
        const char* top;
        const char* bottom;
        std::string thumb;
        const char* label;
    } cases[] = {
        {10, "", "Anonymous invites", "Play", m + "friend_invite.jxr", "Accept"},
        {11, "nail", "Anonymous gives", "Nail!", m + "nail.jxr", "Accept"},
        {12, "nail", "Anonymous asks", "for Nail", m + "nail.jxr", "Help"},
        {14, "", "Anonymous speed", "s2", m + "social_speedup.jxr", "Help"},
        {15, "", "Anonymous ink", "i2", m + "ink_drop.jxr", "Help"},
        {16, "help_craft", "Anonymous sped", "c2", m + "social_speedup.jxr", "Send"},
        {16, "help_ink", "Anonymous inked", "k2", m + "ink_drop.jxr", "Send"},
        {16, "invite_accepted", "Anonymous joined", "a2", m + "friend_invite.jxr", "Send"},
        {16, "nail", "Anonymous helped", "with Nail", m + "nail.jxr", "Send"},
        {17, "xp*10", "Anonymous gives", "xp!", m + "xp_gear.jxr", "Accept"},
        {17, "nail", "Anonymous gives", "Nail!", m + "nail.jxr", "Accept"},
        // The server's gifts in return carry the reward in the item notation: named by its key.
        {17, "nail*25", "Anonymous gives", "Nail!", m + "nail.jxr", "Accept"},
        {17, "mystery*3", "Anonymous sent", "item mystery", m + "default_item.jxr", "Accept"},
        // A material static data does not know: the generic lines naming the key, the default picture.
        {11, "mystery", "Anonymous sent", "item mystery", m + "default_item.jxr", "Accept"},
        {16, "mystery", "Anonymous sent", "item mystery", m + "default_item.jxr", "Send"},
        {99, "", "", "", "", "Accept"},
    };
    for (const auto& c : cases) {
        // The type alone would not identify a row, since 16 occurs five times and 17 four times.
        SCOPED_TRACE(std::to_string(c.type) + " " + c.params);
        auto tile = show(req("x", c.type, c.params));
        EXPECT_EQ(text(tile->topText()), c.top);
        EXPECT_EQ(text(tile->bottomText()), c.bottom);
        EXPECT_EQ(tile->thumbnailUrl(), c.thumb);
        // The temporary pointer from the cast lives until the end of this full expression, so the
        // raw pointer passed on stays valid during the call.
        auto label = vess::ui::GameText::createFromChild(
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(tile->acceptButton()).get(),
            "label_tf");
        EXPECT_EQ(text(label), c.label);
        // An empty address must also hide the holder. Type 99 is the row that shows this: no lines
        // and no picture, yet the button is still labelled.
        EXPECT_EQ(tile->art()->getChildByName("thumb_holder")->visible(), !c.thumb.empty());
    }
}

TEST_F(MessageTileTest, TheSendersNameAndPortrait) {
    // The play id carries markup on purpose: the tags must come out as literal characters in both
    // senderName() and the label.
    Value stranger = Value::object();
    stranger.set("play_id", Value("<b>Wren</b>"));
    // The last two rows share the same sender and stranger and differ only in the request id.
    // "mock12" starts with the sender's network type and gives the name, while "fb12" does not and
    // stays "Anonymous". Both still get the default portrait, because a sender exists.
    const struct {
        const char* name;
        std::shared_ptr<backend::VO::RequestVO> request;
        std::string shown;
        std::string portrait;
    } cases[] = {
        {"no sender", req("1", 10, ""), "Anonymous", ""},
        {"a community stranger", req("mock12", 10, "", mockSender("99"), stranger), "<b>Wren</b>",
         MessageTile::DEFAULT_FRIEND_IMAGE},
        {"a stranger of another network", req("fb12", 10, "", mockSender("99"), stranger), "Anonymous",
         MessageTile::DEFAULT_FRIEND_IMAGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tile = show(c.request);
        EXPECT_EQ(tile->senderName(), c.shown) << "names stay plain text";
        EXPECT_EQ(text(tile->nameLabel()), c.shown);
        EXPECT_EQ(tile->portraitUrl(), c.portrait);
    }
}

TEST_F(MessageTileTest, AValueThatIsNoRequestGivesAHiddenTile) {
    auto tile = WaitingForAssetsSprite::create<MessageTile>();
    tile->render(Value("not a request"));
    stage->addChild(tile);
    // Only readiness is awaited here, not uiCreated() as in show(), because this tile is expected
    // to end up without even an accept button.
    ASSERT_TRUE(pumpUntil([&] { return tile->isAllReady(); }));
    tiles_.push_back(tile);
    EXPECT_FALSE(tile->visible());
    EXPECT_FALSE(tile->acceptButton());
}

TEST_F(MessageTileTest, AGameNoticeIsDismissedAtOnceWithoutTheServer) {
    auto tile = show<GameNotificationsTile>(req("", 13, "inkling_scene_ready"));
    EXPECT_EQ(text(tile->topText()), "Scene ready");
    EXPECT_EQ(text(tile->bottomText()), "");
    EXPECT_FALSE(tile->nameLabel()->visible());
    EXPECT_EQ(tile->portraitUrl(), GameNotificationsTile::GAME_ICON);
    click(*tile->declineButton());
    EXPECT_TRUE(pendingCalls().empty());
    // The whole list is compared, so exactly one event may be heard, and the trailing space is
    // part of the expected text.
    EXPECT_EQ(events, (std::vector<std::string>{"MessageIgnored "}));
}

TEST_F(MessageTileTest, AGameNoticeIsTitledByItsKindAndItsButtonKeepsItListed) {
    struct Case {
        const char* kind;
        const char* title;
    };
    // Of these kinds only the first yields a title here. The others, the unknown one included,
    // give an empty line rather than a failure.
    for (const auto& c : std::vector<Case>{{"inkling_scene_ready", "Scene ready"},
                                           {"achievement_ready", ""},
                                           {"davave_building_ready_for_upgrade", ""},
                                           {"user_inactive", ""},
                                           {"unknown_kind", ""}}) {
        auto tile = show<GameNotificationsTile>(req("", 13, c.kind));
        EXPECT_EQ(text(tile->topText()), c.title) << c.kind;
    }
    // A kind without an action: the button only closes the popups, the notice stays.
    events.clear();
    auto tile = show<GameNotificationsTile>(req("", 13, "achievement_ready"));
    click(*tile->acceptButton());
    EXPECT_TRUE(pendingCalls().empty());
    EXPECT_TRUE(events.empty()) << "neither accepted nor ignored";
}

} // namespace
