#pragma once

#include "base/Json.h"

#include <QByteArray>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace corvana::server {

/// The text of a statement. It is made of literals only, so nothing that a client sends can become SQL.
class Sql {
public:
    template <size_t Size>
    Sql(const char (&literal)[Size]) : text_(QString::fromUtf8(literal))
    {
    }

    friend Sql operator+(Sql first, const Sql& second)
    {
        first.text_ += ' ' + second.text_;
        return first;
    }

    const QString& Text() const { return text_; }

private:
    QString text_;
};

/// One row of a result, read by column name. NULL reads as empty or 0.
class Row {
public:
    explicit Row(QSqlRecord record) : record_(std::move(record)) {}

    QString Text(const char* column) const { return Value(column).toString(); }
    int Int(const char* column) const { return Value(column).toInt(); }
    qint64 Long(const char* column) const { return Value(column).toLongLong(); }
    QByteArray Bytes(const char* column) const { return Value(column).toByteArray(); }
    bool IsNull(const char* column) const { return Value(column).isNull(); }

    /// An object with one key for each column, in their order: name the columns as the client expects them.
    Json ToJson() const;

private:
    QVariant Value(const char* column) const;

    QSqlRecord record_;
};

/// The server's one SQLite file. Values are bound to `?`, or to `?1`, `?2`... when one is needed twice.
/// A failing statement throws std::runtime_error.
class Store {
public:
    explicit Store(const QString& file);
    ~Store();
    Q_DISABLE_COPY_MOVE(Store)

    /// Gives the number of rows changed.
    template <class... Values>
    int Execute(const Sql& sql, const Values&... values)
    {
        return Run(sql, {Bindable(values)...}).changed;
    }

    /// Gives the id of the new row.
    template <class... Values>
    qint64 Insert(const Sql& sql, const Values&... values)
    {
        return Run(sql, {Bindable(values)...}).insertedId;
    }

    template <class... Values>
    std::vector<Row> Query(const Sql& sql, const Values&... values)
    {
        return Run(sql, {Bindable(values)...}).rows;
    }

    template <class... Values>
    std::optional<Row> First(const Sql& sql, const Values&... values)
    {
        const std::vector<Row> rows = Query(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }

    /// The first column of the first row, such as a COUNT(*); 0 when there is no row.
    template <class... Values>
    qint64 Number(const Sql& sql, const Values&... values)
    {
        return Run(sql, {Bindable(values)...}).firstNumber;
    }

    /// The rows as a JSON array of objects.
    template <class... Values>
    Json QueryJson(const Sql& sql, const Values&... values)
    {
        return ToJson(Query(sql, values...));
    }

    /// Keeps all that `work` changes, or nothing if it throws. Every request and socket frame runs inside one.
    void Transaction(const std::function<void()>& work);

    /// Runs `action` once the current transaction is on disk, never if it is rolled back, at once if there is none.
    void AfterCommit(std::function<void()> action);

private:
    struct Result {
        std::vector<Row> rows;
        qint64 firstNumber = 0;
        qint64 insertedId = 0;
        int changed = 0;
    };

    template <class Value>
    static QVariant Bindable(const Value& value)
    {
        if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>)
            return static_cast<qint64>(value);
        else if constexpr (std::is_same_v<Value, QString>)
            return value.isNull() ? QString("") : value; // Qt would store a null string as NULL.
        else
            return value;
    }

    template <class Value>
    static QVariant Bindable(const std::optional<Value>& value)
    {
        return value ? Bindable(*value) : QVariant();
    }

    static Json ToJson(const std::vector<Row>& rows);
    Result Run(const Sql& sql, const QVariantList& values);

    QString connection_;
    bool inTransaction_ = false;
    std::vector<std::function<void()>> afterCommit_;
};

} // namespace corvana::server
