/*
 * Checks how panels open, close, stack and fit the window, through PanelManager and through real
 * taps and keys. A panel is opened, Settle lets its animation finish, and then the scene, the
 * manager's list and GameData.IsPanelOpened are compared. Many checks depend on acting before or
 * after Settle, because a panel that is still moving treats input differently from one at rest.
 */
#include "core/text/Language.h"
#include "economy/giftcodes/ViewGiftCode.h"
#include "shell/panels/HelpView.h"
#include "shell/panels/MessageBox.h"
#include "support/GameTest.h"
#include "support/Screen.h"

#include <QTest>

namespace corvana {
namespace {

using testing::ElementsAre;

struct Panels : GameTest {
    QObject owner;
    PanelManager& Manager() { return *PanelManager::Instance; }
};

TEST_F(Panels, RaiseTheirCallbacksInOrderAndLeaveNothingBehind)
{
    Start();
    std::vector<QString> heard;
    const QPointer help = Manager().Open<HelpView>();
    help->Init(Language::Load("Help.StartCave"));
    help->OnOpen.Add(&owner, [&] { heard.push_back("open"); });
    help->OnBeforClose.Add(&owner, [&] { heard.push_back("closing"); });
    help->OnClose.Add(&owner, [&] { heard.push_back("closed"); });
    EXPECT_TRUE(GameData.IsPanelOpened);

    // This call has to come before Settle, while the panel is still on its way in. After Settle
    // the same call would meet an open panel and prove nothing.
    Manager().CloseOpenedAll();
    Settle();
    ASSERT_TRUE(help) << "a panel that is still animating in is left alone";
    Screenshot();
    // The second click of the pair must not raise the callbacks again, so each word is expected
    // once.
    DoubleClick("close");
    EXPECT_THAT(heard, ElementsAre("open", "closing", "closed"));
    EXPECT_FALSE(help);
    EXPECT_FALSE(Shows("HelpView"));
    EXPECT_FALSE(GameData.IsPanelOpened);
}

TEST_F(Panels, AKeptPanelHidesReturnsAndIsDropped)
{
    Start();
    QPointer<HelpView> kept;
    Manager().OpenPanel(kept);
    // OpenPanel has filled the pointer by now. The flag must be set before the close button is
    // clicked, since it decides whether closing hides or destroys the panel.
    kept->ICannotDestroy = true;
    Settle();
    Click("close");
    // A kept panel stays in the opened list while it is hidden, so the list does not tell whether
    // anything is on screen. IsPanelOpened does.
    EXPECT_THAT(Manager().opened, ElementsAre(kept.data()));
    EXPECT_FALSE(Shows("HelpView"));
    EXPECT_FALSE(GameData.IsPanelOpened);

    Manager().OpenPanel(kept);
    EXPECT_GE(Find("close").mapToScene({}).x(), 540) << "it slides in from the right";
    Settle();
    EXPECT_TRUE(GameData.IsPanelOpened);
    // This drops kept panels for good, and the QPointer turns null once the object is destroyed.
    Manager().CloseICannotDestroy();
    Settle();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(GameData.IsPanelOpened);
}

TEST_F(Panels, EachMessageBoxRunsItsOwnActionOnceAndCoversTheOneBelow)
{
    Start();
    std::vector<QString> pressed;
    // The handlers are static and set before Show, which ties them to the box being shown. Setting
    // onClick again for the second box must leave the first with its own, so "lower" is still
    // heard at the end.
    MessageBox::onClick.Set(&owner, [&] { pressed.push_back("lower"); });
    MessageBox::Show("Information", "Your account is now linked.");
    MessageBox::onClick.Set(&owner, [&] { pressed.push_back("close"); });
    MessageBox::onClick2.Set(&owner, [&] { pressed.push_back("retry"); });
    MessageBox::Show(Language::Load("InternetConnection.Title"), Language::Load("InternetConnection.Message"),
                     Language::Load("UI.CloseGame"), UIManagerBackground::Red, Language::Load("UI.Retry"),
                     UIManagerButton::ButtonBlue);
    Settle();
    Screenshot();

    Tap("cancel");
    EXPECT_THROW(Tap("ok"), std::runtime_error) << "a closing box takes no input";
    Settle();
    EXPECT_FALSE(Shows("cancel"));
    // One box has closed but the other is still open, so the flag must not be cleared by the first
    // close.
    EXPECT_TRUE(GameData.IsPanelOpened);
    DoubleClick("ok");
    // Cancel on the upper box runs onClick2, which gives "retry". The double click on the lower
    // box gives "lower" once, and "close" is not heard because the upper box's ok was not pressed.
    EXPECT_THAT(pressed, ElementsAre("retry", "lower"));
}

TEST_F(Panels, OnlyTheTopOneHearsTheKeyboard)
{
    Start();
    Manager().Open<ViewGiftCode>();
    Settle();
    Type("code", "WELCOME");
    Click("help");
    PressKey(Qt::Key_Return);
    // The two entries are the gift code panel and the help above it. Had Return reached the lower
    // panel, the code would have been sent.
    EXPECT_EQ(Manager().opened.size(), 2u) << "the code below the help was not sent";

    Click("HelpView/close");
    PressKey(Qt::Key_Return);
    EXPECT_NE(ClaimRewards(), "");
}

TEST_F(Panels, GiveThePlaceOfAButtonInAWindowOfAnySize)
{
    Start();
    // The window gets another shape than the stage, so PointOf has to allow for scale and margins
    // to hit the button's middle.
    GetScreen().Window().resize(1000, 480);
    const PanelOpen* help = Manager().Open<HelpView>();
    Settle();
    const QPoint button = Screen::Middle(Find("close"));
    EXPECT_LE((help->PointOf("close").toPoint() - button).manhattanLength(), 2);
}

TEST_F(Panels, AndTheMainScreenFitASmallATallAndAWideWindow)
{
    StartAt(30);
    const std::pair<QString, QSize> windows[] = {{"small", {270, 480}}, {"tall", {480, 1080}}, {"wide", {1600, 900}}};
    for (const auto& [shape, size] : windows) {
        SCOPED_TRACE(shape.toStdString());
        GetScreen().Window().resize(size);
        Pass(0.1);
        const QQuickItem& stage = Find("stage");
        const QRectF shown = stage.mapRectToScene(stage.boundingRect());
        // The smaller margin must be about zero: the stage touches the window in one direction and
        // does not stick out in the other. Margins of 0 and 300 pass, while 10 and 300 or -20 and
        // 300 fail.
        EXPECT_NEAR(std::min(size.width() - shown.width(), size.height() - shown.height()), 0, 1);
        EXPECT_LE((shown.center() - QRectF({}, size).center()).manhattanLength(), 1);
        Screenshot("MainScreen-" + shape);

        Click("menuHeroes");
        Screenshot("OpenHerosPanel-" + shape);
        Click("OpenHerosPanel/close");
        EXPECT_FALSE(Shows("OpenHerosPanel"));
    }
}

TEST_F(Panels, OfTheLowerMenuLeaveNothingBehindHoweverFastTheyAreToggled)
{
    StartAt(12);
    for (const char* button : {"menuBackpack", "menuHeroes", "menuAdventure", "menuUpgrades", "menuChat"}) {
        // The pauses place the next tap at once, shortly after, and well after the last one, so
        // taps fall into different moments of the opening and closing movements.
        for (const double pause : {0.0, 0.2, 0.6}) {
            for (int press = 0; press < 4; ++press) {
                Tap(button);
                Skip(pause, 0.1);
            }
        }
        Settle();
    }
    // Nothing here relies on how many of the four taps took effect. Whatever is still open is
    // closed before the leftovers are counted.
    Manager().CloseOpenedAll();
    Settle();
    EXPECT_FALSE(GameData.IsPanelOpened);
    EXPECT_EQ(Manager().findChildren<PanelOpen*>().size(), 1) << "only the chat is kept";
    EXPECT_EQ(Find("stage").findChildren<QQuickItem*>("backdrop").size(), 1);
}

TEST_F(Panels, ASecondQuickTapOnACloseButtonReachesNothingBeneath)
{
    StartAt(8);
    for (const double pause : {0.1, 0.35, 0.5}) {
        Click("menuHeroes");
        // The spot is noted while the panel is open, because both taps go to the window at that
        // point, whatever lies there by then.
        const QPoint close = Screen::Middle(Find("OpenHerosPanel/close"));
        ASSERT_LE((close - Screen::Middle(Find("mergeEvent"))).manhattanLength(), 30) << "the event button lies below";
        QTest::mouseClick(&GetScreen().Window(), Qt::LeftButton, {}, close);
        Pass(pause);
        QTest::mouseClick(&GetScreen().Window(), Qt::LeftButton, {}, close);
        Settle();
        EXPECT_FALSE(GameData.IsPanelOpened) << "a second tap after " << pause << " s";
        // The pause keeps the next round's click from counting as another quick tap.
        Pass(1);
    }
    Click("mergeEvent");
    EXPECT_TRUE(GameData.IsPanelOpened) << "a later tap is a tap of its own";
}

TEST_F(Panels, TheLowerMenuLightsTheButtonOfTheOpenPanel)
{
    StartAt(30);
    const QStringList buttons{"menuBackpack", "menuHeroes", "menuAdventure", "menuUpgrades", "menuChat"};
    // Collects the names of all lit buttons, so two lit at once would give a longer text and fail
    // the comparison with a single name.
    const auto lit = [&] {
        QStringList names;
        for (const QString& button : buttons) {
            if (Find(button).property("lit").toBool())
                names.push_back(button);
        }
        return names.join(' ');
    };
    EXPECT_EQ(lit(), "menuAdventure") << "with nothing open, the middle one";
    for (const QString& button : buttons) {
        Click(button);
        EXPECT_EQ(lit(), button);
        if (button == "menuHeroes")
            Screenshot("LowerMenu-heroes");
    }
    // The loop leaves the chat open, so this click closes it and the light goes back to the middle
    // button.
    Click("menuChat");
    EXPECT_EQ(lit(), "menuAdventure");
}

} // namespace
} // namespace corvana
