/*
 * Runs the picture chooser over real files and the cropper over a marked photo, using their
 * screens as a player would. Each call gives a task at once, and the test awaits it after its
 * clicks. Cancelling must also finish the task, with an empty result.
 */
#include "platform/devices/ImagePicker.h"

#include "platform/Pictures.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/devices/ImageCropper.h"
#include "support/GameTest.h"

#include <QPainter>

namespace corvana {
namespace {

using ImagePickerTest = GameTest;

TEST_F(ImagePickerTest, ThePlayerWalksFoldersAndPicksOrCancels)
{
    const QString folder = Platform::Root() + "/Pictures/";
    int background = 0;
    // Covers an upper-case extension, spaces, a long name, and a subfolder with a non-ASCII letter
    // and a "#", which would begin a fragment in a URL.
    for (const char* name :
         {"Beach.JPG", "Forest walk.jpg", "A rather long name of a picture.jpg", "Trips/Żagle #1.jpg"})
        Storage::Write(folder + name, Pictures::EncodeJpeg(Pictures::Get(QString("backgrounds/%1").arg(++background))));
    Storage::Write(folder + "notes.txt", "no picture");
    Start();

    const auto picked = ImagePicker::Pick();
    Settle();
    EXPECT_TRUE(Shows("Beach.JPG"));
    EXPECT_FALSE(Shows("notes.txt"));
    WaitFor([&] { return Find("Forest walk.jpg/thumbnail").property("progress") == 1.0; }, 600);
    Screenshot("ImageChooser");
    Click("Trips");
    Click("up");
    Click("Trips");
    Click("Żagle #1.jpg");
    EXPECT_EQ(Await(picked), folder + "Trips/Żagle #1.jpg");

    const auto cancelled = ImagePicker::Pick();
    Settle();
    Click("ImageChooser/close");
    EXPECT_EQ(Await(cancelled), "");
    EXPECT_FALSE(Shows("ImageChooser"));
}

TEST_F(ImagePickerTest, TheCropperGivesTheSquareUnderItsFrame)
{
    QImage photo = Pictures::Get("backgrounds/1").scaled(900, 600);
    QPainter(&photo).fillRect(0, 0, 30, 600, Qt::red);
    Start();

    const auto cropped = ImageCropper::CropSquare(photo);
    Settle();
    Screenshot("CropScreen");
    Click("zoom");
    // Pulls further than the photo can go, so it stops at its left edge.
    for (int pull = 0; pull < 5; ++pull)
        Drag("photo", {200, 0});
    Click("done");

    // At a zoom of 2.5 and against the left edge, the red band is an eighth of the square.
    const QImage square = Await(cropped);
    EXPECT_EQ(square.size(), QSize(1024, 1024));
    EXPECT_EQ(square.pixelColor(0, 0), Qt::red);
    // The square covers 600 / 2.5 = 240 pixels, so the band of 30 ends at 1024 / 8 = 128: column
    // 120 is red and 140 is not.
    EXPECT_EQ(square.pixelColor(120, 1023), Qt::red);
    EXPECT_NE(square.pixelColor(140, 512), Qt::red);

    const auto cancelled = ImageCropper::CropSquare(photo);
    Settle();
    Click("CropScreen/cancel");
    EXPECT_TRUE(Await(cancelled).isNull());
}

} // namespace
} // namespace corvana
