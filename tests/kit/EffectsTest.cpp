/*
 * Runs the kit's visual effects in real time and samples them at chosen moments. Most are small
 * QML snippets whose effect acts on the item around it, so the tests read that item's position,
 * opacity or visibility; the typewriter is driven from C++. The waits are tuned to the effects'
 * lengths, so changing a duration means changing them too.
 */
#include "kit/KitTest.h"
#include "kit/effects/TypewriterEffect.h"

namespace corvana {

using Effects = KitTest;

TEST_F(Effects, AFadeOwnsItsTargetsVisibility)
{
    QQuickItem* item = Show(R"(Item {
        property bool on
        property string log
        visible: false
        onOnChanged: on ? fade.fadeIn() : fade.fadeOut()
        FadeInOut { id: fade; onFadedIn: parent.log += "in "; onFadedOut: parent.log += "out" }
    })");
    item->setProperty("on", true);
    Wait(0.5);
    EXPECT_TRUE(item->isVisible());
    // A full fade-in ends at 0.9, not at 1.
    EXPECT_DOUBLE_EQ(item->opacity(), 0.9);
    item->setProperty("on", false);
    Wait(0.5);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(item->property("log"), "in out");
}

TEST_F(Effects, APadlockShakesThenFallsAndHides)
{
    QQuickItem* lock = Show(R"(Item {
        property bool opened
        objectName: "lock"
        LockController { onEndEffect: parent.opened = true; Component.onCompleted: startShakeAnimation() }
    })");
    Wait(0.35);
    EXPECT_FALSE(lock->property("opened").toBool());
    Wait(0.3);
    // The signal comes between the two phases: by 0.65 seconds the shaking is over, and the lock
    // is still in its place before it falls by 200.
    EXPECT_TRUE(lock->property("opened").toBool());
    EXPECT_EQ(CentreOf("lock"), QPoint(0, 0));
    Wait(0.8);
    EXPECT_EQ(CentreOf("lock"), QPoint(0, 200));
    EXPECT_FALSE(lock->isVisible());
}

TEST_F(Effects, EveryLoopMovesItsTargetAndRestsOutOfSight)
{
    for (const QByteArray effect : {"ImagePulse {}", "ImagePulseDelayed {}", "ImageRotation { prePause: false }",
                                    "SimpleImageRotation {}", "ImageRotationAndScaling {}", "MoveImage {}",
                                    "TextFadeInOut {}", "FlyWingController { leftWing: parent; rightWing: Item {} }"}) {
        // The size matters: turning or scaling about the centre moves the corner that pose reads,
        // while in an item without size the corner would stay put.
        QQuickItem* item = Show("Item { width: 100; height: 100;" + effect + "}");
        const auto pose = [item] { return std::pair(item->mapToScene({0, 0}), item->opacity()); };
        const auto first = pose();
        Wait(0.13);
        EXPECT_NE(pose(), first) << effect.data();
        item->setVisible(false);
        const auto hidden = pose();
        // A hidden target must stand still, so the loop does no work out of sight.
        Wait(0.13);
        EXPECT_EQ(pose(), hidden) << effect.data();
    }
}

TEST_F(Effects, DriftingPicturesKeepTheirRhythm)
{
    // The offset does not simply grow with time: at 0.5 a second it is 0.5 after one second but
    // back at 0 after 2.5, and the delayed scroll still reads 0 after 4.5.
    for (auto [effect, seconds, offset] : {std::tuple{"TextureMovement { speedX: 0.5 }", 1.0, 0.5},
                                           {"TextureMovement { speedX: 0.5 }", 2.5, 0.0},
                                           {"SpriteScrollAnimationDelay { speedX: 0.1 }", 4.5, 0.0},
                                           {"SpriteScrollAnimationDelay { speedX: 0.1 }", 9.0, 0.2},
                                           {"ImageMovement {}", 4.0, -0.2}}) {
        QQuickItem* item = Show(effect);
        Wait(seconds);
        EXPECT_NEAR(item->property("offset").toPointF().x(), offset, 0.04) << effect << " after " << seconds;
    }
}

TEST_F(Effects, TheTypewriterTypesALetterAStepAndCanBeSkipped)
{
    TypewriterEffect typewriter;
    // This is a text key; what gets typed is its translation, "Reload".
    typewriter.fullText = "Kit.Reload";
    typewriter.StartTypingEffect();
    Wait(0.25);
    EXPECT_EQ(typewriter.Text(), "Rel");
    EXPECT_TRUE(typewriter.IsTyping());
    // Stopping shows the whole text at once instead of freezing at "Rel".
    typewriter.StopTyping();
    EXPECT_EQ(typewriter.Text(), "Reload");
    EXPECT_FALSE(typewriter.IsTyping());

    typewriter.fullText = "No.Such";
    typewriter.StartTypingEffect();
    // A key without a text must not start the typing, or it would wait on letters that never come.
    EXPECT_FALSE(typewriter.IsTyping());
}

} // namespace corvana
