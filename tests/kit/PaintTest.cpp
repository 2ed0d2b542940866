/*
 * Compares two ways of painting the same sheet of pictures, headings and stars: in the background
 * after HurryFor, and at once. The first sheet is shown, polled until no CachedItem is left
 * unpainted, and grabbed as an image. The second sheet is then shown under other type names, and
 * its image has to match the first pixel for pixel.
 */
#include "kit/KitTest.h"
#include "kit/paint/CachedItem.h"

#include <QElapsedTimer>

namespace corvana {
namespace {

using Paint = KitTest;

// Every way in which a picture, a heading or a row of stars can look. `Kind` is replaced by the name of a type of its
// own, so that the painted images of one showing are not at hand for the other.
const QByteArray Sheet = R"(
Grid {
    component PictureKind: Picture {}
    component HeadingKind: Heading {}
    component StarsKind: StarRow {}

    columns: 4
    spacing: 6

    Repeater {
        model: [{}, {gray: true}, {tint: "#ff8040"}, {overlay: "#c02a1636"}, {mirror: true, radius: 14}, {fill: Picture.Crop}]

        PictureKind {
            required property var modelData
            required property int index

            width: 110
            height: 70
            name: ["icons/rubby", "backgrounds/0", "monsters/3", "icons/gift"][index % 4]
            gray: modelData.gray ?? false
            tint: modelData.tint ?? "white"
            overlay: modelData.overlay ?? "transparent"
            mirror: modelData.mirror ?? false
            radius: modelData.radius ?? 0
            fill: modelData.fill ?? Picture.Fit
        }
    }
    HeadingKind { text: "Zażółć gęślą jaźń 🐉" }
    HeadingKind { width: 120; text: "A long heading that has to wrap and shrink"; wrap: true; size: 30 }
    HeadingKind { text: "<color=#ff4040>12</color> of 40"; tagged: true; horizontalAlignment: Qt.AlignLeft }
    HeadingKind { text: "1.5M"; size: 40; color: "gold"; outlineColor: "transparent" }
    StarsKind { count: 6; maxStar: 4; size: 26 }
    StarsKind { count: 0; maxStar: 5; size: 18 }
})";

// Walks the whole tree of visual children, the given item included, and gathers the cached items
// that still lack their image. An empty result means that the sheet is complete.
std::vector<const CachedItem*> Unpainted(const QQuickItem& item)
{
    std::vector<const CachedItem*> unpainted;
    if (const auto* cached = qobject_cast<const CachedItem*>(&item); cached && !cached->IsPainted())
        unpainted.push_back(cached);
    for (const QQuickItem* child : item.childItems())
        std::ranges::copy(Unpainted(*child), std::back_inserter(unpainted));
    return unpainted;
}

QByteArray SheetOf(const char* kind)
{
    // The replacement works on a copy and changes declarations and uses alike: with "Late",
    // PictureKind becomes PictureLate in both places.
    return QByteArray(Sheet).replace("Kind", kind);
}

TEST_F(Paint, WhatIsPaintedElsewhereWhileAPanelAnimatesInLooksAsWhatIsPaintedAtOnce)
{
    // Has to come before Show, which already renders a first frame.
    CachedItem::HurryFor(1);
    const QQuickItem* hurried = Show(SheetOf("Late"));
    EXPECT_FALSE(Unpainted(*hurried).empty()) << "the first frame waited for the pictures";
    QElapsedTimer waited;
    waited.start();
    // Background painting takes real time, so this loop runs on a real timer with a limit of five
    // seconds and leaves the manual clock where it is.
    while (!Unpainted(*hurried).empty() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    ASSERT_TRUE(Unpainted(*hurried).empty());
    const QImage late = window.grabWindow();

    // Moves the manual clock on by a second, so that the next sheet is shown after the hurry and
    // is expected to be complete as soon as Show returns.
    Wait(1);
    const QQuickItem* atOnce = Show(SheetOf("AtOnce"));
    EXPECT_TRUE(Unpainted(*atOnce).empty());
    EXPECT_EQ(window.grabWindow(), late);
}

} // namespace
} // namespace corvana
