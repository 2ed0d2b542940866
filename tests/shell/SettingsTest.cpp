/*
 * Works through the settings menu as a player would: sound, language and bug reports. OpenSetting
 * leads to a panel from wherever the menu stands, the test changes something there, and the result
 * is read from GameData, the scene or the local server's store. Restart shows whether a change was
 * saved or only applied to the running game.
 */
#include "SettingsFixture.h"

#include "core/game/Game.h"
#include "core/game/Hud.h"
#include "events/achievements/AchievementManager.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Audio.h"
#include "platform/Phrases.h"
#include "platform/Pictures.h"
#include "platform/devices/ImagePicker.h"
#include "server/LocalServer.h"

#include <QTemporaryDir>

namespace corvana {

using SettingsMenu = SettingsFixture;

TEST_F(SettingsMenu, SoundFollowsItsControlsAndIsSaved)
{
    Start();
    OpenSetting("giftCode");
    Click("ViewGiftCode/close");
    Screenshot();
    OpenSetting("sound");

    const float loud = Audio::MusicVolume();
    Drag("music/slider", {-80, 0});
    EXPECT_NEAR(GameData.GSMusic, 0.23, 0.05);
    EXPECT_LT(Audio::MusicVolume(), loud);
    Screenshot();
    // Emptied so that only the drag of the effects slider is looked at. The drag goes down to
    // zero, so releasing the slider must not be heard as a click.
    Sounds.clear();
    Drag("effects/slider", {-200, 0});
    EXPECT_THAT(Sounds, testing::Not(testing::Contains("Click")));
    Click("vibration");

    Restart();
    EXPECT_NEAR(GameData.GSMusic, 0.23, 0.05);
    EXPECT_EQ(GameData.GSEffects, 0);
    EXPECT_FALSE(GameData.GSVibrator);
}

TEST_F(SettingsMenu, ALanguageAppliesAtOnceAsItWouldAfterARestart)
{
    StartAt(12);
    // Gathers texts held in different places: saved data, an item, an achievement, the hud and two
    // panels. Both panels must be open when it is called, which is why OpenSetting comes first.
    const auto keptTexts = [this] {
        return QStringList{GameData.Language,
                           BackpackManager::Instance->items.front()->Name,
                           AchievementManager::Instance->Find(AchievementEnum::TapMonster)->Name,
                           Game::Instance->hud->levelText,
                           TextOf("LordPanel"),
                           TextOf("ViewSetting")};
    };
    const auto choose = [this](const QString& language) {
        Click("ViewLanguage/" + language);
        Screenshot();
        Click("ViewLanguage/confirm");
    };

    OpenSetting("language");
    const QStringList english = keptTexts();
    // Choosing without confirming must change nothing once the panel is closed.
    Click("ViewLanguage/Polish");
    Click("ViewLanguage/close");
    EXPECT_EQ(Phrases::CurrentLanguage(), "English");

    OpenSetting("language");
    choose("Polish");
    const QStringList polish = keptTexts();
    EXPECT_EQ(GameData.Language, "pl");
    Screenshot("ViewSetting-pl");

    Restart();
    OpenSetting("language");
    // After the restart every text is built afresh in Polish. Equality with the earlier list shows
    // that the live switch left no English text behind among them.
    EXPECT_EQ(keptTexts(), polish);
    choose("English");
    EXPECT_EQ(keptTexts(), english);
}

TEST_F(SettingsMenu, ABugReportNeedsTenCharactersAndCarriesAScaledPicture)
{
    const QTemporaryDir gallery;
    ASSERT_TRUE(Pictures::Get("scenes/intro-1").scaled(2400, 1800).save(gallery.filePath("boss.jpg")));
    Start();
    OpenSetting("bug");
    // This text has nine characters, one too few.
    Type("ViewBugFeedback/message", "It froze.");
    EXPECT_FALSE(IsEnabled("ViewBugFeedback/confirm"));
    Screenshot("ViewBugFeedback-short");
    // Eight digits and an emoji look like nine characters, but the emoji takes two UTF-16 units in
    // a QString, which makes ten and is enough.
    Type("ViewBugFeedback/message", "12345678😀");
    Click("ViewBugFeedback/confirm");

    OpenSetting("bug");
    Type("ViewBugFeedback/message", "The boss of level 15 kept its hit points after my dynamite went off.");
    // The second file was not written to the gallery, so it cannot be read, and the first picture
    // must stay selected.
    for (const char* file : {"boss.jpg", "unreadable.png"}) {
        ImagePicker::SetNextPick(gallery.filePath(file));
        Click("selectPick");
        Pass(0.1);
        EXPECT_EQ(TextOf("imageName"), "boss.jpg");
    }
    Screenshot();
    DoubleClick("ViewBugFeedback/confirm");
    EXPECT_FALSE(Shows("ViewBugFeedback"));

    const auto reports = Server().GetStore().Query("SELECT * FROM bugReports ORDER BY id");
    // Two rows for two reports: the double click on confirm sent the second one only once.
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].Text("message"), "12345678😀");
    EXPECT_TRUE(reports[0].IsNull("image"));
    // The picture is reduced to 2048 in width with its proportions kept: 2400 x 1800 times 2048 /
    // 2400 gives 2048 x 1536.
    EXPECT_EQ(Pictures::Decode(reports[1].Bytes("image")).size(), QSize(2048, 1536));
    EXPECT_EQ(Server().GetStore().Number("SELECT COUNT(*) FROM avatars"), 0);
}

} // namespace corvana
