/*
 * Turns tagged text into spans of one look each, and spans back into plain or styled text. Parse
 * walks from tag to tag and stores the text before each one with the look that held there. ToPlain
 * and ToStyled both build on Parse, so they agree on what counts as a tag.
 */
#include "kit/text/Markup.h"

#include "kit/Colors.h"

#include <QRegularExpression>

namespace corvana::Markup {
namespace {

QString Unescape(QString text)
{
    // The ampersand comes last: "&amp;lt;" has to end as the text "&lt;", not as "<".
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

// An alpha of 80 at the end moves to the front: #11223380 becomes #80112233.
QColor ColorOf(QString name)
{
    name.remove('"');
    // Qt's own green is too dark to read inside an outline.
    if (name.compare("green", Qt::CaseInsensitive) == 0)
        return Colors::Green;
    // Tags put the alpha last, Qt puts it first.
    if (name.startsWith('#') && name.size() == 9)
        name = '#' + name.right(2) + name.mid(1, 6);
    // An unknown name gives an invalid colour, for which ToStyled writes no font tag.
    return QColor::fromString(name);
}

} // namespace

QString Escape(const QString& text)
{
    // The ampersand comes first, or the entities made by the other two steps would be escaped
    // again.
    return QString(text).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

std::vector<Span> Parse(const QString& tagged)
{
    static const QRegularExpression tagPattern("<(/?)(color|b|i|br)(?:=([^<>]*))? ?/?>");
    std::vector<Span> spans;
    // Colours nest, so a closing tag brings back the one outside it. Bold and italic are mere
    // flags: the first closing tag ends them, however often they were opened.
    QList<QColor> colors;
    bool bold = false;
    bool italic = false;
    const auto append = [&](const QString& text) {
        if (!text.isEmpty())
            spans.push_back({Unescape(text), colors.isEmpty() ? QColor() : colors.last(), bold, italic});
    };

    qsizetype position = 0;
    for (const QRegularExpressionMatch& tag : tagPattern.globalMatch(tagged)) {
        // The text before a tag is stored before the tag changes the look.
        append(tagged.mid(position, tag.capturedStart() - position));
        position = tag.capturedEnd();
        const bool opens = tag.capturedLength(1) == 0;
        const QString name = tag.captured(2);
        if (name == "br")
            append("\n");
        else if (name == "b")
            bold = opens;
        else if (name == "i")
            italic = opens;
        else if (opens)
            colors << ColorOf(tag.captured(3));
        else if (!colors.isEmpty())
            colors.removeLast();
    }
    // What follows the last tag, or the whole text if there was none.
    append(tagged.mid(position));
    return spans;
}

QString ToPlain(const QString& tagged)
{
    QString plain;
    for (const Span& span : Parse(tagged))
        plain += span.text;
    return plain;
}

QString ToStyled(const QString& tagged)
{
    QString styled;
    for (const Span& span : Parse(tagged)) {
        // Line breaks are replaced after escaping, which would otherwise turn their tags into
        // visible text.
        QString text = Escape(span.text).replace('\n', "<br>");
        if (span.bold)
            text = "<b>" + text + "</b>";
        if (span.italic)
            text = "<i>" + text + "</i>";
        if (span.color.isValid())
            text = "<font color=\"" + span.color.name(QColor::HexArgb) + "\">" + text + "</font>";
        styled += text;
    }
    return styled;
}

} // namespace corvana::Markup
