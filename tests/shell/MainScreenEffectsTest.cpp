/*
 * Plays the running main screen: menu panels, flying ruby icons and the curtains to the caves and
 * back. Each test starts the game with StartAt, sets off one effect through the singleton that
 * runs it, moves time on with Pass or Settle, and then looks at the scene.
 */
#include "shell/effects/CurtainManager.h"
#include "shell/effects/ResourceSpawner.h"
#include "shell/menu/LowerMenu.h"
#include "shell/panels/CameraManager.h"
#include "shell/panels/HelpView.h"
#include "shell/panels/MessageBox.h"
#include "support/GameTest.h"
#include "support/Screen.h"

namespace corvana {
namespace {

using MainScreen = GameTest;

TEST_F(MainScreen, AMenuButtonTogglesItsPanelAndClosesTheOthers)
{
    StartAt(3);
    QPointer<HelpView> first;
    QPointer<MessageBox> second;
    const auto press = [this](auto& remembered) {
        LowerMenu::Self->OpenPanel(remembered);
        Settle();
    };

    press(first);
    EXPECT_TRUE(Panel<HelpView>());
    press(second);
    EXPECT_FALSE(Panel<HelpView>());
    press(second);
    EXPECT_FALSE(Panel<MessageBox>());
    EXPECT_FALSE(second);
    // Three presses make four movements, which matches the four sounds: help opens, help closes as
    // the message box opens, and the message box closes.
    EXPECT_EQ(std::ranges::count(Sounds, "PanelOpen"), 4);

    press(first);
    HelpView* kept = first;
    // With this flag a second press only hides the panel, so the object survives and the third
    // press must bring back the same one.
    kept->ICannotDestroy = true;
    press(first);
    EXPECT_FALSE(Panel<HelpView>());
    press(first);
    EXPECT_EQ(Panel<HelpView>(), kept);
}

TEST_F(MainScreen, PaidRubiesFlyToTheirCounterAndVanish)
{
    StartAt(3);
    Pass(4);
    ResourceSpawner::Instance->SpawnRubies({100, 700}, 5);
    Pass(2.1);
    ASSERT_EQ(CountOf("flyingIcon"), 5);
    const QPoint counter = Screen::Middle(Find("rubies"));
    EXPECT_LT((Screen::Middle(Find("flyingIcon")) - counter).manhattanLength(), 60);
    // All five icons are still there after 2.1 seconds and gone after 2.9, so the flight has to
    // end in between.
    Pass(0.8);
    EXPECT_EQ(CountOf("flyingIcon"), 0);
}

TEST_F(MainScreen, TheCurtainsCoverTheWayToTheCavesAndBack)
{
    StartAt(3);
    CurtainManager& curtains = *CurtainManager::Instance;
    curtains.FadeStart([&] {
        CameraManager::Instance->SetCamera(CameraManager::CameraType::Dungeon);
        curtains.FadeEnd();
    });
    // No time has passed yet, so the button is still in the scene but something already lies over
    // it.
    EXPECT_NE(GetScreen().Obstacle(Find("lord")), "");
    Pass(1);
    EXPECT_FALSE(Shows("lord"));
    EXPECT_FALSE(curtains.CaveCurtain()->Shown);

    curtains.ReturnFadeStart([&] {
        CameraManager::Instance->SetCamera(CameraManager::CameraType::GUI);
        curtains.ReturnFadeEnd();
    });
    Pass(1);
    EXPECT_EQ(GetScreen().Obstacle(Find("lord")), "");
}

} // namespace
} // namespace corvana
