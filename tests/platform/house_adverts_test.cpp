/*
 * Checks the card that HouseAdverts lays over the stage: an empty unit brings none, and a card
 * that is up keeps a tap from the game beneath.
 */
#include <gmock/gmock.h>

#include "drive/finger.h"
#include "support/shared_art.h"

namespace harlowmere {
namespace {

TEST(HouseAdverts, AnEmptyUnitShowsNothing) {
    Stage stage(sharedArt().library);
    HouseAdverts adverts(stage);
    adverts.showBanner("");
    adverts.loadInterstitial("");
    EXPECT_FALSE(adverts.interstitialReady());
    adverts.showInterstitial();
    EXPECT_TRUE(stage.overlay().children().empty());
}

TEST(HouseAdverts, TheCardCoversTheGameUntilATapOrTheBackKey) {
    HeadlessGame game(sharedArt());
    game.wait(3s);
    const Finger finger(game.stage, 8);
    HouseAdverts adverts(game.stage);
    const auto showCard = [&] {
        adverts.loadInterstitial("unit");
        adverts.showInterstitial();
    };
    const Point play = finger.reach("play_btn")->centre;

    // The press comes before the card and the release after it, so the two together must not count
    // as a tap on the card.
    game.stage.pointerDown({5, 400});
    showCard();
    game.stage.pointerUp({5, 400});
    EXPECT_FALSE(adverts.interstitialReady());
    ASSERT_EQ(finger.controls().size(), 1U) << "the press that brought it doesn't dismiss it";
    finger.tap(play);
    EXPECT_EQ(game.screen(), "playPage");
    EXPECT_TRUE(finger.reach("play_btn"));

    showCard();
    game.stage.send(EventType::backKey);
    // One back key is enough to make yes_btn reachable, so it clears the card and still acts on
    // the game.
    EXPECT_TRUE(finger.reach("yes_btn"));
}

}  // namespace
}  // namespace harlowmere
