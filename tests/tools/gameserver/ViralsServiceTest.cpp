// The local server's stand-in for the virals service: the device networks' configuration names it
// and hands out the test key, and each posted form is recorded with the key hidden.
#include <string>

#include "ServerHarness.h"
#include "server/ViralsReceiver.h"

namespace toolstest {
namespace {

using GameServerVirals = ServerFixture;

// Each case restarts the server with its own network option and launches under its own device
// name, so none reads another's configuration. The two keys stand or fall together: both must be
// there for iOS and android, and both missing for mock and facebook.
TEST_F(GameServerVirals, TheDeviceNetworksConfigurationNamesTheServiceAndItsKey) {
    struct Case {
        const char* network;
        bool named;
    };
    for (const Case& c :
         {Case{"iOS", true}, Case{"android", true}, Case{"mock", false}, Case{"facebook", false}}) {
        SCOPED_TRACE(c.network);
        gameserver::ServerOptions opt;
        opt.socialNetwork = c.network;
        restartServer(opt);
        Launch l(port_, std::string("dev-virals-") + c.network);
        EXPECT_EQ(l.config.contains("virals_url"), c.named);
        EXPECT_EQ(l.config.contains("hash_user_complete"), c.named);
        // The values are read only where they are due, because indexing a missing key of a mutable
        // json object adds a null entry.
        if (c.named) {
            EXPECT_EQ(l.config["virals_url"], "http://localhost:" + std::to_string(port_) + "/virals/");
            EXPECT_EQ(l.config["hash_user_complete"], gameserver::VIRALS_TEST_KEY);
        }
    }
}

TEST_F(GameServerVirals, APostedFormIsRecordedDecodedWithItsKeyHidden) {
    httplib::Client c("localhost", port_);
    // The form is encoded by hand so that the decoding shows: %27 and %20 must come back as an
    // apostrophe and a space, %2C as the commas in params_list.
    const std::string body = "craftName=Quenna%27s%20Basket&image=http%3A%2F%2Fh%2Fvrl%2Fb.png&firstName=Ada"
                             "&params_list=craftName%2Cimage%2CfirstName&event_type=crafting_complete"
                             "&user_id=fb_1&tovrin_call=true&tovrin_key=" +
                             std::string(gameserver::VIRALS_TEST_KEY);
    auto res = c.Post("/virals/receiver.php", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    (void)c.Post("/virals/receiver.php", "event_type=play_scene&tovrin_key=wrong",
                 "application/x-www-form-urlencoded");

    std::vector<nlohmann::json> virals;
    // Records of other kinds are passed over, so the indexes below count posted forms alone; the
    // default in value() lets a record without a kind through unharmed.
    for (const auto& r : server_->records()) {
        if (r.value("kind", "") == "virals") {
            virals.push_back(r);
        }
    }
    ASSERT_EQ(virals.size(), 2u);
    const auto& fields = virals[0]["fields"];
    EXPECT_EQ(fields["craftName"], "Quenna's Basket");
    EXPECT_EQ(fields["image"], "http://h/vrl/b.png");
    EXPECT_EQ(fields["params_list"], "craftName,image,firstName");
    EXPECT_EQ(fields["tovrin_key"], "<redacted>");
    EXPECT_TRUE(virals[0]["keyMatches"].get<bool>());
    EXPECT_FALSE(virals[1]["keyMatches"].get<bool>()) << "a post under another key is told apart";
    // Searching the whole dump finds the key in whatever field or record it might turn up, not
    // just in tovrin_key.
    EXPECT_EQ(server_->records().dump().find(gameserver::VIRALS_TEST_KEY), std::string::npos)
        << "the key is never kept";
}

TEST_F(GameServerVirals, ThePicturesLieBesideTheCdnFolder) {
    httplib::Client c("localhost", port_);
    auto level = c.Get("/vrl/level_7.png");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->status, 200);
    // A PNG file starts with the byte 0x89 and then these three letters, hence index 1.
    EXPECT_EQ(level->body.substr(1, 3), "PNG");
    auto story = c.Get("/vrl/crafting_complete.png");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->status, 200);
    // Three names that must not find a picture: an unknown one, one whose encoded slash would lead
    // out of the folder, and one with a second dot.
    for (const char* path : {"/vrl/nothing_here.png", "/vrl/..%2Fserver%2Fworld.json", "/vrl/a.b.png"}) {
        auto missing = c.Get(path);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404) << path;
    }
}

} // namespace
} // namespace toolstest
