#pragma once

#include <QColor>
#include <QString>

#include <vector>

/// The tags that the game's own texts may carry: <color=...>, <b>, <i> and <br>. Anything else stands as written.
namespace corvana::Markup {

/// A stretch of text with one look.
struct Span {
    QString text = {};
    QColor color = {};
    bool bold = false;
    bool italic = false;
};

/// Makes text from other players, the server or a file safe to put into a tagged text.
QString Escape(const QString& text);

std::vector<Span> Parse(const QString& tagged);
QString ToPlain(const QString& tagged);
/// The same text for Text.StyledText, which never sees a tag that was not made here.
QString ToStyled(const QString& tagged);

} // namespace corvana::Markup
