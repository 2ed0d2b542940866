/*
 * Writes a Json as compact or indented text. WriteValue and WriteContainer call each other down
 * the tree and append to one shared text_, while the depth passed along sets the indentation.
 * Numbers and flags are copied as stored; keys and strings are quoted and escaped.
 */
#include "base/Json.h"

namespace corvana {

/// Turns a JSON value into text.
class JsonWriter {
public:
    static QString Write(const Json& json, bool indented)
    {
        JsonWriter writer;
        writer.indented_ = indented;
        writer.WriteValue(json, 0);
        return writer.text_;
    }

private:
    void WriteValue(const Json& json, int depth)
    {
        if (json.IsNull())
            text_ += u"null";
        else if (json.IsString())
            WriteString(json.text_);
        else if (json.IsArray() || json.IsObject())
            WriteContainer(json, depth);
        else
            text_ += json.text_;
    }

    void WriteContainer(const Json& json, int depth)
    {
        text_ += json.IsObject() ? u'{' : u'[';
        for (int index = 0; index < json.Size(); ++index) {
            if (index > 0)
                text_ += u',';
            BreakLine(depth + 1);
            if (json.IsObject()) {
                WriteString(json.keys_[index]);
                text_ += QStringView(indented_ ? u": " : u":");
            }
            WriteValue(json.items_[index], depth + 1);
        }
        // An empty container gets no line break, so it stays [] or {} when indented.
        if (json.Size() > 0)
            BreakLine(depth);
        text_ += json.IsObject() ? u'}' : u']';
    }

    void WriteString(const QString& string)
    {
        // The two lists match by position: a line feed is at index 4 in the first, and the n at
        // index 4 in the second gives \n.
        constexpr QStringView special = u"\"\\\b\f\n\r\t";
        constexpr QStringView escapes = u"\"\\bfnrt";

        text_ += u'"';
        for (const QChar character : string) {
            if (character >= u' ' && character != u'"' && character != u'\\')
                text_ += character;
            else if (const qsizetype index = special.indexOf(character); index >= 0)
                text_.append(u'\\').append(escapes[index]);
            else
                text_ += QString::asprintf("\\u%04x", character.unicode());
        }
        text_ += u'"';
    }

    // Does nothing in compact mode, so callers need not ask.
    void BreakLine(int depth)
    {
        if (indented_)
            text_ += u'\n' + QString(2 * depth, u' ');
    }

    bool indented_ = false;
    QString text_;
};

QString Json::Write() const
{
    return JsonWriter::Write(*this, false);
}

QString Json::WriteIndented() const
{
    return JsonWriter::Write(*this, true);
}

} // namespace corvana
