/*
 * Puts adverts on the stage's overlay as clips; loading with a non-empty unit allows one call to
 * show the card, which stays until its own click or back-key handler removes it.
 */
#include "platform/house_adverts.h"

#include <utility>

namespace harlowmere {

void HouseAdverts::showBanner(std::string_view unit) {
    if (unit.empty()) return;
    constexpr Point size{320, 50};
    const Placement banner{.name = "banner",
                           .symbol = &stage_.symbol("shell/adverts.svg#banner"),
                           .matrix = Matrix::translation((Stage::width - size.x) / 2, Stage::height - size.y),
                           .solid = true};
    stage_.overlay().addChild(std::make_shared<Clip>(stage_, banner));
}

void HouseAdverts::showInterstitial() {
    // The exchange uses up the load even if a card is already up, so another card needs another
    // `loadInterstitial`.
    if (!std::exchange(loaded_, false) || stage_.overlay().find("interstitial")) return;
    const auto card = std::make_shared<Clip>(stage_, "shell/adverts.svg#card", "interstitial");
    // The handler holds `this`, so the service has to outlive the card.
    const auto dismiss = [this](const Event& event) { stage_.overlay().removeChild(event.currentTarget); };
    card->arm(EventType::click, "dismiss", dismiss);
    // The exit dialog opens beneath the card, so the card has to make way.
    card->on(EventType::backKey, "dismiss", dismiss);
    stage_.overlay().addChild(card);
}

}  // namespace harlowmere
