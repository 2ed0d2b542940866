/*
 * Runs statements on one SQLite connection, which is looked up by name each time. All of them pass
 * through Run, which expands the parameters, binds them, executes and copies the rows out.
 * Transaction commits or rolls back its work, then runs or discards the actions that AfterCommit
 * has gathered.
 */
#include "server/Store.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <stdexcept>
#include <utility>

namespace corvana::server {

namespace {

Json ColumnToJson(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong();
    if (value.typeId() == QMetaType::Double)
        return value.toDouble();
    return value.toString();
}

/// Qt's driver knows only the plain `?`, so `?1` and `?2` are spelled out together with their values.
std::pair<QString, QVariantList> ExpandNumberedParameters(QString sql, const QVariantList& values)
{
    static const QRegularExpression numbered(R"(\?(\d+))");
    QVariantList expanded;
    // With the values a and b, (?1, ?2, ?1) becomes (?, ?, ?) with a, b, a. Once a statement has a
    // numbered parameter, a plain ? in it gets no value, so the two must not be mixed.
    for (const QRegularExpressionMatch& match : numbered.globalMatch(sql))
        expanded.append(values.value(match.captured(1).toInt() - 1));
    return {sql.replace(numbered, "?"), expanded.isEmpty() ? values : expanded};
}

} // namespace

Json Row::ToJson() const
{
    Json object = Json::Object();
    for (int column = 0; column < record_.count(); ++column)
        object.Set(record_.fieldName(column), ColumnToJson(record_.value(column)));
    return object;
}

QVariant Row::Value(const char* column) const
{
    // An unknown column would otherwise read as an invalid value, and so as empty or 0.
    if (!record_.contains(column))
        throw std::runtime_error(std::string("The row has no column ") + column + ".");
    return record_.value(column);
}

Store::Store(const QString& file) : connection_(QUuid::createUuid().toString())
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection_);
    database.setDatabaseName(file);
    if (!database.open())
        throw std::runtime_error(QString("Cannot open %1: %2.").arg(file, database.lastError().text()).toStdString());
    Execute("PRAGMA journal_mode = WAL");
}

Store::~Store()
{
    QSqlDatabase::removeDatabase(connection_);
}

void Store::Transaction(const std::function<void()>& work)
{
    // An inner call joins the outer transaction without a savepoint, so its changes are committed
    // or rolled back with the outer ones.
    if (inTransaction_) {
        work();
        return;
    }

    // Takes the write lock now, so that a busy database fails here, before the work has read
    // anything.
    Execute("BEGIN IMMEDIATE");
    inTransaction_ = true;
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        inTransaction_ = false;
        afterCommit_.clear();
        QSqlDatabase::database(connection_).rollback();
        throw;
    }
    inTransaction_ = false;
    // The flag is cleared and the list emptied first, so an action may start a transaction of its
    // own. One that throws keeps those after it from running, but the commit stands.
    for (const auto& action : std::exchange(afterCommit_, {}))
        action();
}

void Store::AfterCommit(std::function<void()> action)
{
    if (inTransaction_)
        afterCommit_.push_back(std::move(action));
    else
        action();
}

Json Store::ToJson(const std::vector<Row>& rows)
{
    Json array = Json::Array();
    for (const Row& row : rows)
        array.Append(row.ToJson());
    return array;
}

Store::Result Store::Run(const Sql& sql, const QVariantList& values)
{
    const auto [text, parameters] = ExpandNumberedParameters(sql.Text(), values);
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.setForwardOnly(true);
    const bool prepared = query.prepare(text);
    for (const QVariant& parameter : parameters)
        query.addBindValue(parameter);
    if (!prepared || !query.exec())
        throw std::runtime_error(QString("%1 in: %2").arg(query.lastError().text(), text).toStdString());

    Result result;
    result.changed = query.numRowsAffected();
    result.insertedId = query.lastInsertId().toLongLong();
    while (query.next()) {
        if (result.rows.empty())
            result.firstNumber = query.value(0).toLongLong();
        result.rows.emplace_back(query.record());
    }
    return result;
}

} // namespace corvana::server
