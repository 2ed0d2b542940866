/*
 * Checks the widgets of the kit together with the models behind them. ShowWith creates a model,
 * hands it to a QML view and keeps the view in `root`; a test then changes the model and reads the
 * view, or clicks the view and reads the model and its events. A few tests use a model or a
 * function alone, without a view. Events are collected in lists and counters, so that both their
 * order and their number are compared.
 */
#include "kit/Colors.h"
#include "kit/KitTest.h"
#include "kit/controls/HoldButton.h"
#include "kit/controls/NumberOfElements.h"
#include "kit/controls/SliderController.h"
#include "kit/widgets/CounterBox.h"
#include "kit/widgets/FromInternetMessage.h"
#include "kit/widgets/LoadingWheel.h"
#include "kit/widgets/ProgressBarAutoFill.h"
#include "kit/widgets/SegmentedProgressBar.h"
#include "kit/widgets/Stars.h"
#include "kit/widgets/Tabs.h"

namespace corvana {

using testing::ElementsAre;

class Widgets : public KitTest {
protected:
    template <class Model, class... Args>
    Model& ShowWith(const QByteArray& view, Args... args)
    {
        auto* model = new Model(args...);
        // The model belongs to `owner`, so the returned reference stays valid for the whole test,
        // even after another view is shown.
        model->setParent(&owner);
        root = Show(view, {{"model", QVariant::fromValue(model)}});
        return *model;
    }

    QQuickItem* root = nullptr;
};

TEST_F(Widgets, ABadgeNeverCountsBelowZeroAndHidesThere)
{
    auto& counter = ShowWith<CounterBox>("Badge {}");
    counter.SetValue(-3);
    counter.Decrese();
    EXPECT_FALSE(root->isVisible());
    // One step up gives 1, which shows that the calls before left the count at zero and not at -4.
    counter.Increse();
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(root->property("text"), "1");
}

TEST_F(Widgets, TabsReportEachChangeOfPageOnce)
{
    auto& tabs = ShowWith<Tabs>("TabStrip { tabs: [{ text: 'a' }, { text: 'b' }, { text: 'c' }] }", 3);
    EXPECT_EQ(tabs.CurrentPageIndex(), 0);
    std::vector<int> pages;
    tabs.OnPage.Add(&owner, [&](int page) { pages.push_back(page); });
    // Page 0 is already open and tab2 is clicked twice, so four clicks make two changes of page
    // and two sounds.
    for (const char* tab : {"tab0", "tab2", "tab2", "tab1"})
        Click(tab);
    EXPECT_THAT(pages, ElementsAre(2, 1));
    EXPECT_THAT(sounds, ElementsAre("Switch", "Switch"));

    // An index past the end counts as the last page: 99 of three pages marks page 2.
    tabs.SetNews(99, true);
    EXPECT_TRUE(Find("news2")->isVisible());
    EXPECT_FALSE(Find("news0")->isVisible());
}

TEST_F(Widgets, TabsKeepThePageThatTheirOwnerChoseFirst)
{
    Tabs tabs(3);
    tabs.ActivateTab(2);
    // Gives the tabs time for anything they do after construction, which must not bring back page
    // 0.
    Wait(0.1);
    EXPECT_EQ(tabs.CurrentPageIndex(), 2);
}

TEST_F(Widgets, BarsStayBetweenEmptyAndFullWhateverTheAmounts)
{
    ProgressBar bar;
    // A maximum of zero gives an empty bar instead of a division by zero, and amounts outside the
    // range are held at its ends: 9 of 4 is full, -1 of 4 is empty.
    for (auto [current, max, fill] : {std::tuple{1, 4, 0.25f}, {5, 0, 0.f}, {9, 4, 1.f}, {-1, 4, 0.f}}) {
        bar.SetProgress(current, max);
        EXPECT_EQ(bar.Fill(), fill) << current << " of " << max;
    }
    // Ten to the power of 400 is beyond the range of a double. Turning both amounts into doubles
    // first would divide infinity by infinity in the last case, where the answer has to be 0.5.
    BigInt huge = 1;
    for (int digit = 0; digit < 400; ++digit)
        huge = huge * 10;
    bar.SetProgress(huge, BigInt(1000));
    EXPECT_EQ(bar.Fill(), 1);
    bar.SetProgress(huge, huge * 2);
    EXPECT_EQ(bar.Fill(), 0.5);

    SegmentedProgressBar segments;
    segments.SetProgress(7, 0);
    EXPECT_EQ(std::pair(segments.Current(), segments.Max()), std::pair(1, 1));
}

TEST_F(Widgets, AGlidingBarTakesItsTimeFromTheTargetAndAlwaysReportsTheEnd)
{
    auto& bar = ShowWith<ProgressBarAutoFill>("Bar {}");
    int ends = 0;
    bar.OnEndFill.Add(&owner, [&] { ++ends; });
    // Half a bar takes between 0.9 and 1.1 seconds. The way back from 0.5 to zero is just as long
    // but ends within 0.02 seconds, since the time depends on the target and not on the distance.
    bar.SetProgress(5, 10);
    Wait(0.9);
    EXPECT_EQ(ends, 0);
    Wait(0.2);
    EXPECT_EQ(root->property("fill"), 0.5);
    bar.SetProgress(0, 10);
    Wait(0.02);
    EXPECT_EQ(ends, 2);
}

TEST(Stars, EachFullRowStartsTheNextColour)
{
    // Five stars in a row of four fill one row and start the next, so one star is orange and three
    // are grey. Eleven are two full rows and three red stars. Sixteen fill the purple row, and a
    // count beyond that lights nothing.
    for (auto [count, maxStar, lit, color] : {std::tuple{0, 4, 0, Colors::Grey},
                                              {4, 4, 4, Colors::Yellow},
                                              {5, 4, 1, Colors::Orange},
                                              {11, 4, 3, Colors::Red},
                                              {16, 4, 4, Colors::Purple},
                                              {17, 4, 0, Colors::Grey},
                                              {5, 5, 5, Colors::Yellow}}) {
        for (int star = 0; star < maxStar; ++star)
            EXPECT_EQ(Stars::ColorAt(star, count, maxStar), star < lit ? color : Colors::Grey) << count;
    }
}

TEST_F(Widgets, TheLoadingWheelSwallowsClicksWhileShown)
{
    // The alias hands the model given to the button on to the overlay inside it. An "x" is added
    // for a click that gets through, so one "x" after two clicks means that the overlay took the
    // first.
    auto& wheel = ShowWith<LoadingWheel>(R"(GameButton {
        property alias model: overlay.model
        objectName: "button"
        onClicked: text += "x"
        LoadingOverlay { id: overlay; anchors.fill: parent }
    })");
    wheel.Show(true);
    Click("button");
    wheel.Hide();
    Click("button");
    EXPECT_EQ(root->property("text"), "x");
}

TEST_F(Widgets, TheStatusLineOffersAReloadOnlyWhenAsked)
{
    auto& status = ShowWith<FromInternetMessage>("StatusLine {}");
    int reloads = 0;
    status.onReload.Set(&owner, [&] { ++reloads; });
    status.SetLoading();
    EXPECT_EQ(Find("statusText")->property("text"), "Loading...");
    EXPECT_FALSE(Find("reload")->isVisible() || Find("errorIcon")->isVisible());

    status.SetMessage("Kit.New", FromInternetMessage::Type::Error, true);
    // The reload button has just become visible and needs a frame to get its place before it can
    // be clicked.
    Wait(0.02);
    Click("reload");
    EXPECT_TRUE(Find("reload")->isVisible() && Find("errorIcon")->isVisible());
    EXPECT_EQ(reloads, 1);
    EXPECT_THAT(sounds, ElementsAre("Click"));
}

TEST_F(Widgets, TheQuantityPickerKeepsItsControlsInStep)
{
    auto& picker = ShowWith<NumberOfElements>("QuantityPicker {}");
    picker.Init(1, 11);
    EXPECT_FALSE(Find("minus")->isEnabled());
    EXPECT_TRUE(sounds.isEmpty());
    Click("plus");
    Click("plus");
    EXPECT_EQ(picker.Count, 3);
    // A click in the middle of the slider picks the middle of 1 to 11, which is 6.
    Click("slider");
    EXPECT_EQ(picker.Count, 6);
    EXPECT_THAT(sounds, ElementsAre("Click", "Click", "Click"));

    // 500 is held at the maximum, and text that is no number gives the minimum. The second "x"
    // leaves the count at 1, yet the field still has to go back to showing "1".
    for (auto [typed, count] : {std::pair{"500", 11}, {"x", 1}, {"x", 1}, {"7", 7}}) {
        Click("quantity");
        // Selecting the whole text makes the typed one replace it instead of adding to it.
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        Type(typed);
        EXPECT_EQ(picker.Count, count) << typed;
        EXPECT_EQ(Find("quantity")->property("typed"), QString::number(count)) << typed;
    }
    // Clearing the field brings a number back into it, which the next digit has to replace. Joined
    // to it, the 4 would make a number above 11 and the count would be 11.
    QTest::keyClick(&window, Qt::Key_Backspace);
    Type("4");
    EXPECT_EQ(picker.Count, 4) << "the number that came back into the cleared field was kept";

    // A maximum below the minimum still leaves a count of one.
    picker.Init(1, 0);
    EXPECT_EQ(picker.Count, 1);
}

TEST_F(Widgets, ASliderReportsPressValueAndRelease)
{
    auto& slider = ShowWith<SliderController>("Slider { objectName: 'slider' }");
    QStringList events;
    slider.onPointerDown.Add(&owner, [&] { events << "down"; });
    slider.onValueChanged.Add(&owner, [&](float value) { events << QString::number(value); });
    slider.onPointerUp.Add(&owner, [&] { events << "up"; });
    Click("slider");
    EXPECT_THAT(events, ElementsAre("down", "0.5", "up"));
}

TEST_F(Widgets, AHoldAlsoEndsInAClick)
{
    auto& button = ShowWith<HoldButton>("HoldArea { objectName: 'area'; width: 50; height: 50 }");
    QStringList events;
    button.onHold.Add(&owner, [&] { events << "hold"; });
    button.onClick.Add(&owner, [&] { events << "click"; });
    // Half a second is too short for a hold and gives a click alone; 1.5 seconds gives the hold
    // and then, on release, the click. The wait after the release would show a hold that fires
    // late.
    for (const double seconds : {0.5, 1.5}) {
        QTest::mousePress(&window, Qt::LeftButton, {}, CentreOf("area"));
        Wait(seconds);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, CentreOf("area"));
        Wait(1);
    }
    EXPECT_THAT(events, ElementsAre("click", "hold", "click"));
}

} // namespace corvana
