#pragma once

#include "base/Json.h"
#include "server/Form.h"

#include <QString>

#include <limits>

namespace corvana::server {

/// Named values from a client: a request's query and form, or the keys of a JSON object that it sent.
/// Every accessor throws a Refusal when its value is missing or not of the kind asked for. A form's values are all
/// text; a JSON value must also be of its own kind: a string for text and account ids, a number for numbers, true or
/// false for a flag.
class Request {
public:
    static constexpr int DefaultMaxLength = 4096;

    explicit Request(Form fields) : fields_(std::move(fields)) {}
    /// The keys of an object. Null values count as missing; a nested value is kept as its JSON text.
    static Request FromJson(const QString& text);

    bool Has(const QString& name) const { return fields_.contains(name); }
    /// Whether the value came as JSON null, which the accessors take for a missing one.
    bool IsNull(const QString& name) const { return !Has(name) && kinds_.contains(name); }
    QString Text(const QString& name, int maxLength = DefaultMaxLength) const;
    /// Empty when the value is missing.
    QString OptionalText(const QString& name, int maxLength = DefaultMaxLength) const;
    int Int(const QString& name, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
    qint64 Long(const QString& name, qint64 min = std::numeric_limits<qint64>::min(),
                qint64 max = std::numeric_limits<qint64>::max()) const;
    /// A number of any size or form, as it was written.
    QString NumberText(const QString& name) const;
    /// "true" or "false", in any case.
    bool Flag(const QString& name) const;
    /// 16 characters of A-Z and 0-9.
    QString UserId(const QString& name = "userID") const;
    /// Never empty; a longer file is refused with 413.
    QByteArray File(const QString& name, qsizetype maxBytes) const;

    /// Whether the value is text: a form's value, or a JSON string.
    bool IsText(const QString& name) const
    {
        return Has(name) && kinds_.value(name, Json::Type::String) == Json::Type::String;
    }

    /// A value that is JSON text of any shape, such as a list.
    Json ParsedJson(const QString& name) const;
    /// A value that is a JSON object.
    Request Object(const QString& name) const;
    /// A JSON object under the keyed scrambler and Base64: `request.Scrambled().UserId()`.
    Request Scrambled(const QString& name = "data") const;
    /// A JSON object under the exchange of neighbouring UTF-16 units and Base64.
    Request PairSwapped(const QString& name = "data") const;
    /// The same with whole code points exchanged.
    Request CodePointSwapped(const QString& name = "data") const;

private:
    QString WholeText(const QString& name) const;
    /// The whole text of a value that is of that kind when it came as JSON.
    QString TextOfKind(const QString& name, Json::Type kind) const;

    Form fields_;
    /// The kind of each value of a JSON object; a form's values have none.
    QHash<QString, Json::Type> kinds_;
};

} // namespace corvana::server
