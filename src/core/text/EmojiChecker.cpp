/*
 * Recognises emoji by grapheme boundaries and Unicode categories.
 */
#include "core/text/EmojiChecker.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace corvana {

bool EmojiChecker::IsSingleEmoji(const QString& text)
{
    QTextBoundaryFinder elements(QTextBoundaryFinder::Grapheme, text);
    // The first boundary is the text's end only when the text is one grapheme, so two emoji in a
    // row fail.
    return elements.toNextBoundary() == text.size() && IsEmoji(text);
}

bool EmojiChecker::IsEmoji(const QString& element)
{
    return std::ranges::any_of(element,
                               [](QChar unit) { return unit.isSurrogate() || unit.category() == QChar::Symbol_Other; });
}

} // namespace corvana
