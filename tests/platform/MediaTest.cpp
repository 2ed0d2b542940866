/*
 * Covers pictures and sound: looking pictures up by name, reading large ones off the main thread,
 * scaling picked photos and playing audio with or without a device. Generated one-colour images
 * serve where only size or format matters, and bundled pictures where a real file has to be read.
 */
#include "platform/Audio.h"
#include "platform/Pictures.h"
#include "platform/PlatformTest.h"
#include "platform/Storage.h"
#include "platform/devices/ImagePicker.h"

namespace corvana {
namespace {

using MediaTest = PlatformTest;

QImage Plain(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

TEST_F(MediaTest, PicturesAreFoundByNameAndNeverOutsideTheirFolder)
{
    QStringList missing;
    Pictures::OnMissing().Add(&listener, [&](const QString& name) { missing.append(name); });

    EXPECT_FALSE(Pictures::Get("icons/rubby").isNull());
    // The path leads back to a picture that exists, so only the rule against leaving the folder
    // can make this false.
    EXPECT_FALSE(Pictures::Exists("../pictures/icons/rubby"));

    const QString added = Pictures::Add(Plain({3, 2}));
    EXPECT_EQ(Pictures::Get(added).size(), QSize(3, 2));
    Pictures::Remove(added);
    // A removed name is not given out again, so an old reference cannot show someone else's
    // picture.
    EXPECT_NE(Pictures::Add(Plain({3, 2})), added);
    EXPECT_TRUE(Pictures::Get(added).isNull());
    EXPECT_EQ(missing, QStringList{added});
}

TEST_F(MediaTest, OnlyALargeFileIsReadElsewhereAndItComesOutAsGetGivesIt)
{
    EXPECT_FALSE(Pictures::IsSlow("icons/rubby"));
    // Size alone does not make a picture slow: this one is large but already in memory.
    EXPECT_FALSE(Pictures::IsSlow(Pictures::Add(Plain({2000, 2000}))));
    ASSERT_TRUE(Pictures::IsSlow("backgrounds/0"));

    QFuture<QImage> later = Pictures::GetLater("backgrounds/0");
    EXPECT_EQ(later.result(), Pictures::Get("backgrounds/0"));
    EXPECT_EQ(later.result().format(), QImage::Format_RGB32);
}

TEST_F(MediaTest, AFileReadElsewhereIsReadOnceAndThenKeptAsGetKeepsIt)
{
    ASSERT_FALSE(Pictures::IsAtHand("icons/gift"));
    const QFuture<QImage> first = Pictures::GetLater("icons/gift");
    const QFuture<QImage> second = Pictures::GetLater("icons/gift");
    // Equal cache keys mean that both images share the same pixel data, so the file was decoded
    // once, not twice.
    EXPECT_EQ(first.result().cacheKey(), second.result().cacheKey());

    // The result can be ready before the main thread has stored it, so events are processed until
    // it has, for at most 100 rounds.
    for (int round = 0; round < 100 && !Pictures::IsAtHand("icons/gift"); ++round)
        QCoreApplication::processEvents();
    EXPECT_TRUE(Pictures::IsAtHand("icons/gift"));
    EXPECT_EQ(Pictures::Get("icons/gift").cacheKey(), first.result().cacheKey());
    EXPECT_TRUE(Pictures::IsAtHand(""));
}

TEST_F(MediaTest, APickedFileIsScaledDownButNeverUp)
{
    const QString path = folder.filePath("photo.jpg");
    // The longer side is brought to 1024, so 3000 x 1500 becomes 1024 x 512. For 1 x 4000 the
    // width would come to about 0.26 and is kept at 1 pixel.
    for (auto [stored, loaded] :
         {std::pair<QSize, QSize>{{3000, 1500}, {1024, 512}}, {{200, 300}, {200, 300}}, {{1, 4000}, {1, 1024}}}) {
        Storage::Write(path, Pictures::EncodeJpeg(Plain(stored)));
        const QImage image = ImagePicker::Load(path, 1024);
        EXPECT_EQ(image.size(), loaded);
        EXPECT_EQ(image.format(), QImage::Format_RGB888);
    }
    Storage::Write(path, "no picture");
    EXPECT_TRUE(ImagePicker::Load(path, 1024).isNull());
}

TEST_F(MediaTest, SoundWorksAlikeWithAndWithoutADevice)
{
    // The first driver does not exist, so no device opens; the second is SDL's silent one. SDL
    // reads the variable when its audio starts, so it is set before the round's first sound.
    for (const char* driver : {"none-such", "dummy"}) {
        Restart();
        qputenv("SDL_AUDIODRIVER", driver);
        QStringList missing;
        Audio::OnMissing().Add(&listener, [&](const QString& name) { missing.append(name); });

        for (int overlapping = 0; overlapping < 50; ++overlapping)
            Audio::Play("Click", 0.5f);
        Audio::Play("Nothing", 1);
        Audio::PlayMusic("Click");
        // The music state is tracked even when there is no device to play it.
        EXPECT_TRUE(Audio::IsMusicPlaying());
        Audio::PauseMusic();
        EXPECT_FALSE(Audio::IsMusicPlaying());
        EXPECT_EQ(missing, QStringList{"Nothing"}) << driver;
    }
}

} // namespace
} // namespace corvana
