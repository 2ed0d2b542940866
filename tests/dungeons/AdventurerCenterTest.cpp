/*
 * Checks the adventure menu, whose tiles lead to the shop, incubator, friends, expedition,
 * dungeons and marketplace. Tiles unlock by player level and carry badges that follow the state in
 * GameData and the wallet. The tests change that state directly, refresh the panel or let time
 * pass, and then look at the tiles.
 */
#include "core/wallet/CurrencyManager.h"
#include "dungeons/center/OpenAdventurerCenter.h"
#include "shell/panels/CameraManager.h"
#include "support/GameTest.h"

namespace corvana {

namespace {

using AdventurerCenter = GameTest;

TEST_F(AdventurerCenter, TilesOpenAtTheirLevels)
{
    StartAt(1);
    Click("menuAdventure");
    // At level 1 none of the six tiles is open yet, and the incubator's badge shows the level it
    // waits for.
    EXPECT_EQ(CountOf("OpenAdventurerCenter/lock"), 6);
    EXPECT_EQ(TextOf("incubator/badge"), "5");

    for (const auto& [tile, level] : {std::pair{"shop", 4},
                                      {"incubator", 5},
                                      {"friends", 7},
                                      {"expedition", 19},
                                      {"dungeons", 24},
                                      {"marketplace", 29}}) {
        // Checking one level below and the level itself pins the limit exactly. The panel is
        // refreshed by hand because the level is written directly into the state.
        for (const int playerLevel : {level - 1, level}) {
            GameData.Level = playerLevel;
            Panel<OpenAdventurerCenter>()->UpdateNew();
            EXPECT_EQ(IsEnabled(QString("OpenAdventurerCenter/") + tile), playerLevel == level) << tile;
        }
    }
    // The last round above left the level at 29, so these tiles are open. Choosing one closes the
    // menu, which is why it has to be opened again for the next.
    for (const auto& [tile, panel] : {std::pair{"shop", "OpenShop"},
                                      {"incubator", "ViewIncubator"},
                                      {"friends", "OpenFriends"},
                                      {"expedition", "OpenExpeditionPanel"},
                                      {"marketplace", "OpenOnlineShop"}}) {
        Click(QString("OpenAdventurerCenter/") + tile);
        EXPECT_FALSE(Panel<OpenAdventurerCenter>()) << tile;
        Click(panel + QString("/close"));
        Click("menuAdventure");
    }
    // The dungeons are tested apart because they switch the camera to another scene instead of
    // opening a panel with a close button.
    Click("OpenAdventurerCenter/dungeons");
    WaitFor([] { return CameraManager::Instance->ShowsDungeon(); });
}

TEST_F(AdventurerCenter, ExpeditionComesHomeUnwatchedAndItsBadgeFollowsTheMeat)
{
    StartAt(20, [] {
        GameData.expeditionStatus = ExpeditionStatusEum::Travel;
        GameData.expeditionTime = Clock::UtcNow();
        GameData.expeditionLevel = 2;
        CurrencyManager::Instance->SetMeats(250);
    });
    Click("menuAdventure");
    EXPECT_FALSE(Shows("expedition/badge"));

    // The expedition must end by the clock alone, without its own panel ever being opened.
    JumpClock(GameData.timeExpedition * 3600);
    GameData.freeChestCount = 2;
    GameData.marketCount = 1;
    Skip(2, 0.5);
    EXPECT_EQ(GameData.expeditionStatus, ExpeditionStatusEum::EndTravel);
    EXPECT_TRUE(Shows("expedition/badge"));
    EXPECT_TRUE(Shows("shop/badge"));
    // There is a market offer, but at level 20 the marketplace is still locked until 29, so its
    // badge stays hidden.
    EXPECT_FALSE(Shows("marketplace/badge"));
    Screenshot();

    // For an expedition level of 2 the limit lies at 250 meat: with 250 the badge showed, and one
    // less has to remove it.
    CurrencyManager::Instance->SetMeats(249);
    Skip(2, 0.5);
    EXPECT_FALSE(Shows("expedition/badge"));
    // The menu button works as a switch, so pressing it while the menu is open closes it.
    Click("menuAdventure");
    EXPECT_FALSE(Panel<OpenAdventurerCenter>());
}

} // namespace

} // namespace corvana
