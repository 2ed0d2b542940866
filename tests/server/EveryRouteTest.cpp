/*
 * Sends sound and broken requests to a whole server and reads its tables directly, so that general
 * rules are checked in one place. Two tests take a request that works, spoil one field or JSON key
 * at a time, expect 400, and then send the unspoilt one to show that nothing else caused the
 * refusal. The third asks the database for its tables and columns, plants an account in each
 * account column in turn and deletes the account. A new route is covered only once it is added to
 * the request lists by hand.
 */
#include "ServerFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrlQuery>

namespace corvana::server {
namespace {

/// What must hold for the server as a whole, whichever feature a route or a table belongs to.
class EveryRoute : public ServerFixture {
protected:
    using Fields = QList<std::pair<QString, QString>>;

    int StatusOf(const QString& method, const QString& path, const Fields& fields)
    {
        HttpRequest request = method == "GET" ? Get(path) : Post(path);
        for (const auto& [name, value] : fields) {
            if (method == "GET")
                request.Query(name, value);
            else
                request.Field(name, value);
        }
        return Send(request).Status;
    }

    /// The first column of each row, for statements that the store would not take because they are no literals.
    QStringList Run(const QString& statement)
    {
        // Borrows the first connection that Qt knows, which takes a running server with an open
        // store. A statement that fails is recorded as a test failure and gives an empty list, so
        // callers go on with no rows.
        QSqlQuery query(QSqlDatabase::database(QSqlDatabase::connectionNames().constFirst()));
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

    /// Adds a row that holds the account in one column, and a number of its own in each of the others.
    void Plant(const QString& table, const QString& column, const QString& userId)
    {
        QStringList values;
        for (const QString& name : Run(QString("SELECT name FROM pragma_table_info('%1')").arg(table)))
            values << (name == column ? "'" + userId + "'" : QString::number(++filler_));
        Run(QString("INSERT INTO %1 VALUES (%2)").arg(table, values.join(',')));
    }

private:
    int filler_ = 0;
};

TEST_F(EveryRoute, RefusesEachFieldThatIsMissingOrTooLong)
{
    // Method, path and fields, split at blanks, so no value may hold one. A field listed here must
    // be a required one, as leaving it out has to give 400.
    const char* const soundRequests[] = {
        "POST v1/Chat/GetChatMessages.php id=-1",
        "POST v1/Chat/Report.php submitterID=ANN&reportedID=BOB&textMessage=x&reportType=5&server=1",
        "POST v1/Check/PlayerLevel.php userID=ANN&level=99",
        "POST v1/Dungeon/GetCaveLeaderboard.php userID=ANN&caveLevel=25",
        "POST v1/Dungeon/SendScore.php userID=ANN&caveLevel=25&level=1&score=1",
        "POST v1/Friend/AcceptingDecliningInvitations.php userID=ANN&receiverID=BOB&action=accept",
        "POST v1/Friend/Add.php senderID=ANN&receiverID=BOB",
        "POST v1/Friend/CheckInvitations.php userID=ANN",
        "POST v1/Friend/GetFriends.php userID=ANN",
        "POST v1/Friend/GetUserList.php list=[]",
        "POST v1/Marketplace/BuyItem.php userID=ANN&uuID=x",
        "POST v1/Marketplace/CheckIfSold.php userID=ANN",
        "GET v1/Marketplace/GetSellItem.php myID=ANN&offset=0&sU=True&rB=0",
        "POST v1/Marketplace/RemovingSoldItem.php userID=ANN&uuID=x",
        "GET v1/PM/PMDownload.php userID=ANN&offset=0",
        "POST v1/PrivateChat/Delete.php userID=ANN&participantID=BOB",
        "POST v1/PrivateChat/GetChat.php ownerID=ANN&participantID=BOB&index=-1",
        "POST v1/PrivateChat/GetList.php userID=ANN",
        "POST v1/Ranking/GetRanking.php userID=ANN&offset=0&sortBy=Kills",
        "POST v1/Setting/DeleteAccount.php userID=ANN",
        "POST v1/Setting/GiftCode.php userID=ANN&code=WELCOME",
        "POST v1/Setting/Report.php userID=ANN&reportedID=BOB&reportType=1",
        "POST v1/Setting/SendBugFeedback.php userID=ANN&message=x",
        "POST v1/WA/GetLeaderboard.php userID=ANN",
        "POST v1/WA/SendScore.php userID=ANN&score=1",
        "POST v2/Product.php user=ANN&type=1&value=3&version=1",
    };
    for (const char* line : soundRequests) {
        const QStringList words = QString(line).replace("ANN", Ann).replace("BOB", Bob).split(' ');
        const Fields sound = QUrlQuery(words[2]).queryItems(QUrl::FullyDecoded);
        for (qsizetype index = 0; index < sound.size(); ++index) {
            SCOPED_TRACE((words[1] + " " + sound[index].first).toStdString());
            Fields broken = sound;
            // One character past the default limit. The field is then removed from the same copy,
            // so the other fields stay sound in both requests: Add.php with its two fields is
            // refused four times before its sound request.
            broken[index].second = QString(Request::DefaultMaxLength + 1, '1');
            EXPECT_EQ(StatusOf(words[0], words[1], broken), 400);
            broken.removeAt(index);
            EXPECT_EQ(StatusOf(words[0], words[1], broken), 400);
        }
        EXPECT_EQ(StatusOf(words[0], words[1], sound), 200) << line;
    }
}

TEST_F(EveryRoute, RefusesEachJsonFieldOfAnotherKind)
{
    SetProfile(Bob, "Bob");
    const auto keyed = [](const Json& record) { return Scrambled(record); };
    const auto pairs = [](const Json& record) { return Scrambler::ToBase64(Scrambler::SwapPairs(record.Write())); };
    const auto codePoints = [](const Json& record) {
        return Scrambler::ToBase64(Scrambler::SwapCodePoints(record.Write()));
    };
    const qint64 end = now.AddHours(1).ToUnixSeconds();
    // Each as the game writes it, with the keys that the server does not read.
    const struct {
        QString path;
        std::function<QString(const Json&)> encode;
        QString record;
        QStringList unread;
    } soundRequests[] = {
        {"v1/Setting/SetUser.php",
         keyed,
         R"({"userID":"ANN","googleID":"","userName":"Ann","gender":0,"flag":0,"image":0,"level":0})",
         {}},
        {"v1/Setting/SetUserName.php", keyed, R"({"userID":"ANN","userName":"Annie"})", {}},
        {"v1/Marketplace/SetSellItem.php",
         keyed,
         QString(R"({"ID":0,"uuID":"u","itemID":1,"priceID":9000,"userName":"Ann","userID":"ANN","imageID":0,
                     "itemValue":5.0,"itemStars":0,"priceValue":10.0,"princeStars":0,"dateTime":"2030-03-06T10:00:00Z",
                     "itemClass":0,"type":0,"createTime":%1})")
             .arg(end),
         {"ID", "imageID", "dateTime"}},
        {"v1/Ranking/SetRanking.php", pairs, R"({"userID":"ANN","power":"1","points":"2","kills":"0"})", {}},
        {"v1/PM/PMSend.php",
         codePoints,
         R"({"id":0,"userID":"BOB","userName":"","title":"Hi","message":"Hello","createTime":0,"imageID":0})",
         {"id", "userName", "createTime", "imageID"}},
    };
    for (const auto& [path, encode, text, unread] : soundRequests) {
        const Json sound = Json::Parse(QString(text).replace("ANN", Ann).replace("BOB", Bob)).value();
        const auto statusOf = [&](const Json& record) {
            return Send(Post(path).Field("data", encode(record)).Field("userID", Ann)).Status;
        };
        for (const QString& key : sound.Keys()) {
            if (unread.contains(key))
                continue;
            for (const Json& other : OtherKinds(sound[key])) {
                // A fresh copy each time, so just one key is of the wrong kind and a 400 can be
                // put down to it.
                Json broken = sound;
                EXPECT_EQ(statusOf(broken.Set(key, other)), 400)
                    << path.toStdString() << " " << broken.Write().toStdString();
            }
        }
        EXPECT_EQ(statusOf(sound), 200) << path.toStdString();
    }
}

/// The tables are read from the store itself, so a new one fails here until its feature erases accounts from it.
TEST_F(EveryRoute, DeletingAnAccountClearsEveryColumnThatHoldsItAndSparesOtherAccounts)
{
    const QStringList tablesWithoutAccounts{"eventBoss", "giftCodes", "nameForms", "sqlite_sequence"};
    // An account column is recognised by its declared type TEXT and a name that ends in ID, so a
    // new one has to keep to both to be covered; other identifiers of that form are excluded by
    // name. QString::arg replaces only a % followed by a digit and leaves '%ID' alone.
    const QString accountColumns = "SELECT name FROM pragma_table_info('%1')"
                                   " WHERE type = 'TEXT' AND name LIKE '%ID' AND name NOT IN ('googleID', 'uuID')";
    for (const QString& table : Run("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const QStringList columns = Run(accountColumns.arg(table));
        // Fails both ways: for a table without an account column that is not listed, and for a
        // listed one that has gained such a column.
        EXPECT_EQ(columns.isEmpty(), tablesWithoutAccounts.contains(table)) << table.toStdString();
        for (const QString& column : columns) {
            // One column at a time, so that each needs its own erasing: in a table with a sender
            // and a receiver, deleting by sender alone would leave the row planted under the
            // receiver.
            Plant(table, column, Ann);
            Plant(table, column, Bob);

            EXPECT_TRUE(Send(Post("v1/Setting/DeleteAccount.php").Field("userID", Ann)).Ok());

            const QStringList left = Run(QString("SELECT %1 FROM %2").arg(column, table));
            // Bob's rows from earlier columns hold numbers here, so finding him means that the row
            // just planted survived.
            EXPECT_TRUE(!left.contains(Ann) && left.contains(Bob)) << (table + "." + column).toStdString();
        }
    }
}

} // namespace
} // namespace corvana::server
