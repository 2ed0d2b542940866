/*
 * Checks how the list views and the scroll pane create, drop and position their rows, and how a
 * cell takes its look. Most tests fill the shared `rows` model with numbered objects, show a view
 * of 400 by 300 over it, change the model and then look rows up by name. Time has to pass through
 * Wait before changes to the model show in the view.
 */
#include "kit/ItemLook.h"
#include "kit/KitTest.h"
#include "kit/RowModel.h"

namespace corvana {

class Lists : public KitTest {
protected:
    QObject* NewRow(int number)
    {
        auto* row = new QObject;
        row->setObjectName("row" + QString::number(number));
        return row;
    }

    QQuickItem* ShowRows(const QByteArray& view, const QByteArray& settings = {})
    {
        // The delegate takes the name of its row, so row 7 is found as "row7".
        return Show(view + "{ width: 400; height: 300;" + settings + R"(
            delegate: Item { required property QtObject row; objectName: row.objectName; width: 70; height: 70 }
        })",
                    {{"model", QVariant::fromValue(&rows)}});
    }

    RowModel& rows = *new RowModel(&owner);
    RowModel::Factory numbered = [this](int index) { return NewRow(index); };
};

TEST_F(Lists, OnlyRowsInSightAreMadeAndFocusCentresAnyRow)
{
    for (const char* view : {"ListPane", "GridPane"}) {
        rows.Fill(5000, numbered);
        ShowRows(view);
        EXPECT_LT(rows.Rows().size(), 40u) << view;
        // The first focus jumps to a distant row at once; the second glides to a near one in 0.3
        // seconds, which the wait of 0.4 covers. A centred row sits at half of the height, 150.
        for (auto [index, seconds] : {std::pair{4000, 0.0}, {3950, 0.3}}) {
            rows.FocusOn(index, seconds);
            Wait(0.4);
            EXPECT_NEAR(CentreOf("row" + QString::number(index)).y(), 150, 8) << view;
        }
        EXPECT_LT(rows.Rows().size(), 150u) << view;
    }
}

TEST_F(Lists, RemovedRowsOutliveTheirDelegates)
{
    for (const char* view : {"ListPane", "GridPane", "Repeater"}) {
        rows.Fill(3, numbered);
        ShowRows(view);
        // The QPointer turns null when the row is deleted, so it shows the moment of deletion:
        // after Remove the row still exists, and the deferred deletes in Wait take it away.
        const QPointer<QObject> first = rows.At(0);
        rows.Remove(first);
        rows.Insert(1, NewRow(9));
        EXPECT_TRUE(first) << view;
        Wait(0.02);
        EXPECT_FALSE(first || Find("row0")) << view;
        // Removing row0 leaves row1 and row2, and row9 goes between them, so row2 ends at index 2.
        EXPECT_EQ(rows.At(2)->objectName(), "row2") << view;
        rows.Clear();
        Wait(0.02);
        EXPECT_TRUE(rows.children().isEmpty()) << view;
    }
}

TEST_F(Lists, ReachingTheEndAsksForOneMorePage)
{
    rows.Fill(20, numbered);
    QQuickItem* list = ShowRows("ListPane", "property int pages; onEndReached: pages++");
    EXPECT_EQ(list->property("pages"), 0);
    for (const int pages : {1, 2}) {
        rows.FocusOn(rows.Count() - 1);
        Wait(0.1);
        rows.Extend(20, numbered);
        Wait(0.1);
        EXPECT_EQ(list->property("pages"), pages);
    }
}

TEST_F(Lists, AChatFollowsItsEndUntilThePlayerScrollsAway)
{
    rows.Fill(50, numbered);
    ShowRows("ListPane", "followEnd: true");
    rows.Append(NewRow(50));
    Wait(0.1);
    // The last row is 70 high and ends at the bottom edge, so its centre is 300 - 35 = 265.
    EXPECT_EQ(CentreOf("row50").y(), 265);
    rows.FocusOn(10);
    rows.Append(NewRow(51));
    Wait(0.1);
    EXPECT_EQ(CentreOf("row10").y(), 150);
}

TEST_F(Lists, AScrollPaneCentresAnItemAsFarAsItsEndsAllow)
{
    QQuickItem* pane = Show(R"(ScrollPane {
        property int wanted
        width: 100; height: 300; spacing: 0
        onWantedChanged: focusOn(items.itemAt(wanted), 0)
        Repeater { id: items; model: 10; Item { objectName: "item" + index; implicitWidth: 9; implicitHeight: 100 } }
    })");
    // Ten items of 100 make 1000, so the pane scrolls by 700 at most. Item 5 has its centre at 550
    // and reaches 150; item 9 stops at 950 - 700 = 250, and item 0 at 50. Zero comes last because
    // `wanted` starts at 0, and setting it to the same value would not call focusOn.
    for (auto [item, y] : {std::pair{5, 150}, {9, 250}, {0, 50}}) {
        pane->setProperty("wanted", item);
        EXPECT_EQ(CentreOf("item" + QString::number(item)).y(), y);
    }
}

TEST_F(Lists, ACellTakesItsLookFromOneValue)
{
    const ItemLook look{.picture = "icons/rubby", .color = Qt::red, .stars = 6, .count = "x3", .isNew = true};
    QQuickItem* cell = Show("ItemCell {}", {{"look", QVariant::fromValue(look)}});
    EXPECT_EQ(cell->property("faceColor"), QColor(Qt::red));
    EXPECT_EQ(cell->property("count"), "x3");
    cell->setProperty("look", QVariant::fromValue(ItemLook()));
    EXPECT_TRUE(cell->property("empty").toBool());
}

} // namespace corvana
