/*
 * Sends text commands to the driver and checks the JSON it answers with. The first test plays from
 * loading into a level and through its options panel, asking what is shown along the way, so its
 * steps depend on those before them. The second sends lines that must be refused, and then shows
 * that the same driver still obeys.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/shared_art.h"
#include "support/temporary_folder.h"

namespace harlowmere {
namespace {

using nlohmann::json;

class Driving : public testing::Test {
protected:
    json ask(const std::string& line) { return json::parse(driver.answer(line)); }
    void run(std::initializer_list<std::string> lines) {
        // A failed assertion leaves `run` but not the test, which goes on with its next check.
        for (const std::string& line : lines) ASSERT_EQ(ask(line), json({{"ok", true}})) << line;
    }

    // Stands before `driver`, which is built from it: members are made in this order and destroyed
    // in reverse.
    HeadlessGame game{sharedArt()};
    Driver driver{game, 320, 180};
};

TEST_F(Driving, PlaysTheGameAndTellsWhatItShows) {
    EXPECT_EQ(ask("look")["screen"], nullptr);
    run({"wait 3000", "tap more_btn", "tap play_btn", "tap comlevel.levl1", "wait 10", "tap hit1",
         "tap object3"});
    const json marks = ask("look")["marks"];
    ASSERT_FALSE(marks.empty()) << "the gem in its basket has one";
    for (const json& mark : marks) {
        EXPECT_TRUE(ask("hit " + mark[0].dump() + " " + mark[1].dump())["path"].is_string()) << mark;
    }
    EXPECT_EQ(ask("hit 1270 10")["path"], nullptr) << "the strip's frame takes no tap";
    EXPECT_EQ(ask("hit 30 30")["path"], "root.options");
    run({"tap options", "wait 600"});
    EXPECT_EQ(ask("look")["marks"], json::array()) << "the options panel covers the gem's";
    run({"tap closeOp", "wait 600", "tap level1.object1", "tap options", "wait 600", "deactivate"});

    const json seen = ask("look");
    EXPECT_EQ(seen["screen"], "addlevel");
    EXPECT_EQ(seen["view"], "page1");
    // In the order of taking: object 3 first, then object 1.
    EXPECT_EQ(seen["strip"], json({3, 1}));
    EXPECT_EQ(seen["adverts"], 2) << "one at each opening of the options panel";
    EXPECT_EQ(seen["pages"].size(), 1U);
    EXPECT_EQ(seen["music"], false);
    ASSERT_EQ(seen["controls"].size(), 5U) << "only the options panel's can be reached";
    EXPECT_EQ(ask("clip optionsPanel")["origin"], json({630, 390}));
    EXPECT_EQ(ask("clip object3")["visible"], false);
    EXPECT_EQ(ask("clip menuBtn.txt")["text"], "menu");

    for (const json& control : seen["controls"]) {
        // Closes the panel by a separate down, move and up at the place `look` reported, where the
        // earlier closing used `tap`.
        if (control["path"] != "root.optionsPanel.closeOp") continue;
        const std::string place = control["x"].dump() + " " + control["y"].dump();
        run({"down " + place, "move " + place, "up " + place, "wait 600"});
    }
    EXPECT_EQ(ask("clip optionsPanel")["origin"], json({630, -390}));

    const TemporaryFolder folder;
    // The space in the name shows that the path runs to the end of the line.
    run({"back", "shot " + (folder.path / "a shot.png").string()});
    EXPECT_GT(file_size(folder.path / "a shot.png"), 1000U);
    EXPECT_EQ(ask("tap back_btn")["ok"], false) << "the exit dialog covers it";
}

TEST_F(Driving, RefusesWhatItCannotDoAndGoesOn) {
    // "oot" is the tail of "root", so part of a name must not match. The last line isn't valid
    // UTF-8, yet its answer must still parse as JSON.
    for (const char* line : {"", "dance", "tap", "tap nothing", "tap yes_btn", "tap oot", "tap .", "clip",
                             "wait", "wait -1", "wait soon", "wait 1e99", "down 1", "down 1 2 3", "look up",
                             "hit", "hit 1", "shot /no/such/folder/x.png", "\xff\xfe"}) {
        const json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    run({"wait 3000", "tap play_btn"});
}

}  // namespace
}  // namespace harlowmere
