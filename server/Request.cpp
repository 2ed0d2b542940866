/*
 * Reads typed values out of fields that are kept as bytes, whether they came from a form or from
 * JSON. FromJson() also notes the kind of each JSON value, which TextOfKind() holds against the
 * kind asked for; File() and ParsedJson() go without that check. Scrambled values are turned back
 * into JSON text and go through FromJson() again, so the same rules hold inside them.
 */
#include "server/Request.h"

#include "base/AccountId.h"
#include "base/Scrambler.h"
#include "platform/BuildSettings.h"
#include "server/Reply.h"

namespace corvana::server {

Request Request::FromJson(const QString& text)
{
    const std::optional<Json> object = Json::Parse(text);
    Require(object && object->IsObject(), "A JSON object was expected.");

    Request request({});
    for (int index = 0; index < object->Size(); ++index) {
        const Json& value = object->Items()[index];
        const QString& name = object->Keys()[index];
        if (value.IsNull()) {
            // A null leaves no field, only its kind, and never replaces the kind of a value read
            // earlier under the same name.
            if (!request.kinds_.contains(name))
                request.kinds_.insert(name, Json::Type::Null);
            continue;
        }
        // A string is stored without its quotes, as a form would send it; a number, flag, list or
        // object is stored as its JSON text.
        request.fields_.insert(name, value.IsString() ? value.ToString().toUtf8() : value.WriteUtf8());
        request.kinds_.insert(name, value.Kind());
    }
    return request;
}

QString Request::Text(const QString& name, int maxLength) const
{
    const QString text = TextOfKind(name, Json::Type::String);
    Require(text.size() <= maxLength, name + " is too long.");
    return text;
}

QString Request::OptionalText(const QString& name, int maxLength) const
{
    return Has(name) ? Text(name, maxLength) : "";
}

int Request::Int(const QString& name, int min, int max) const
{
    // The cast loses nothing, since both limits are ints.
    return static_cast<int>(Long(name, min, max));
}

qint64 Request::Long(const QString& name, qint64 min, qint64 max) const
{
    bool isNumber = false;
    const qint64 number = NumberText(name).toLongLong(&isNumber);
    // Text such as "1.5", an empty value and a number beyond 64 bits all fail here, before the
    // range is looked at.
    Require(isNumber, name + " is not a whole number.");
    Require(number >= min && number <= max, name + " is out of range.");
    return number;
}

QString Request::NumberText(const QString& name) const
{
    const QString text = TextOfKind(name, Json::Type::Number);
    Require(text.size() <= DefaultMaxLength, name + " is too long.");
    return text;
}

bool Request::Flag(const QString& name) const
{
    const QString word = TextOfKind(name, Json::Type::Bool).toLower();
    Require(word == "true" || word == "false", name + " is neither true nor false.");
    return word == "true";
}

QString Request::UserId(const QString& name) const
{
    const QString id = Text(name);
    Require(IsAccountId(id), name + " is not an account id.");
    return id;
}

QByteArray Request::File(const QString& name, qsizetype maxBytes) const
{
    const QByteArray bytes = fields_.value(name);
    // A missing field reads as empty bytes, so it and an empty file are refused alike.
    Require(!bytes.isEmpty(), name + " is missing.");
    Require(bytes.size() <= maxBytes, name + " is too large.", 413);
    return bytes;
}

Json Request::ParsedJson(const QString& name) const
{
    // The kind is left unchecked, so a nested list and a string that holds the text of one both
    // parse.
    const std::optional<Json> json = Json::Parse(WholeText(name));
    Require(json.has_value(), name + " is not JSON.");
    return *json;
}

Request Request::Object(const QString& name) const
{
    return FromJson(TextOfKind(name, Json::Type::Object));
}

Request Request::Scrambled(const QString& name) const
{
    const QString text = TextOfKind(name, Json::Type::String);
    return FromJson(Scrambler::Xor(Scrambler::FromBase64(text), BuildSettings::ScramblerKey));
}

Request Request::PairSwapped(const QString& name) const
{
    return FromJson(Scrambler::SwapPairs(Scrambler::FromBase64(TextOfKind(name, Json::Type::String))));
}

Request Request::CodePointSwapped(const QString& name) const
{
    return FromJson(Scrambler::SwapCodePoints(Scrambler::FromBase64(TextOfKind(name, Json::Type::String))));
}

QString Request::WholeText(const QString& name) const
{
    Require(Has(name), name + " is missing.");
    const QByteArray bytes = fields_.value(name);
    // A value that is present but empty gives an empty string, never a null one.
    return bytes.isEmpty() ? QString("") : QString::fromUtf8(QByteArrayView(bytes));
}

QString Request::TextOfKind(const QString& name, Json::Type kind) const
{
    const QString text = WholeText(name);
    static const std::map<Json::Type, QString> kindNames{{Json::Type::Bool, "true or false"},
                                                         {Json::Type::Number, "a number"},
                                                         {Json::Type::String, "text"},
                                                         {Json::Type::Object, "an object"}};
    // A form's value has no kind and so passes: level=5 in a form is a number, but {"level":"5"}
    // is refused. The message is built even when the check passes, so each kind asked for needs
    // its entry in kindNames, or at() throws.
    Require(kinds_.value(name, kind) == kind, name + " is not " + kindNames.at(kind) + ".");
    return text;
}

} // namespace corvana::server
