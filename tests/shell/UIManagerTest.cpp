/*
 * Checks that UIManager gives usable pictures for flags, lords and chests even when an id is out
 * of range, and that avatars reach those who asked for them.
 */
#include "shell/look/UIManager.h"
#include "platform/Pictures.h"
#include "platform/Storage.h"
#include "support/RulesTest.h"

#include <QTest>

namespace corvana {
namespace {

using SharedPictures = RulesTest;

TEST_F(SharedPictures, AnyFlagIdGivesAPicture)
{
    const UIManager ui;
    EXPECT_EQ(ui.GetFlag(-3)->name, "onz");
    // Ids have gaps, and within a gap there is no flag, while ids past either end fall back to a
    // real one. GetFlagSprite must give an existing picture even in the gaps, which the loop below
    // walks through.
    EXPECT_EQ(ui.GetFlag(5), nullptr);
    EXPECT_EQ(ui.GetFlag(10)->name, "c_ad");
    EXPECT_EQ(ui.GetFlag(100000), &ui.flags.back());
    EXPECT_EQ(std::ssize(ui.Findflags("c_")), ui.GetFlagCount() - 4);
    for (int id = -1; id <= ui.flags.back().ID + 1; ++id)
        EXPECT_TRUE(Pictures::Exists(ui.GetFlagSprite(id))) << id;
}

TEST_F(SharedPictures, AnyLordIconOrChestGivesAPicture)
{
    const UIManager ui;
    for (const int id : {-1, 0, UIManager::LordCount - 1, 999, 1000})
        EXPECT_TRUE(Pictures::Exists(ui.GetLords(id))) << id;
    for (int chest = -1; chest <= 5; ++chest)
        EXPECT_TRUE(Pictures::Exists(UIManager::GetChest(static_cast<UIManagerChest>(chest)))) << chest;
}

TEST_F(SharedPictures, AnAvatarIsFetchedOnceAndSkipsAnAskerThatIsGone)
{
    UIManager ui;
    const QString player = "ABCDEFGHIJKLMNOP";
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    Storage::Write(Storage::CachePath(player + "_thumbnail.jpg"), Pictures::EncodeJpeg(photo));

    std::vector<QString> delivered;
    const auto ask = [&](const QObject* asker) {
        ui.DownloadUserIcon(asker, player, 1000, [&](const QString& picture) { delivered.push_back(picture); });
    };
    // The asker is a temporary that is destroyed at the end of this statement, before its answer
    // can be delivered.
    ask(std::make_unique<QObject>().get());
    ask(&ui);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The wait runs only Qt's events, so the game clock has to be moved by hand.
        Clock::Advance(0.02);
        return !delivered.empty();
    }));
    ask(&ui);

    // One delivery came from the wait and one from the last call, which answers at once, as
    // nothing is waited for after it.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0], delivered[1]);
    EXPECT_EQ(Pictures::Get(delivered[0]).size(), photo.size());
}

} // namespace
} // namespace corvana
