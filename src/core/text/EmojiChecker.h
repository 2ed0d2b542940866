#pragma once

#include <QString>

namespace corvana {

/// Tells a chat message that is one emoji from any other.
class EmojiChecker {
public:
    static bool IsSingleEmoji(const QString& text);
    /// `element` is one character as the player sees it, which may take many code points.
    static bool IsEmoji(const QString& element);
    /// A modifier never stands alone: it is part of the element that it modifies.
    static bool IsEmojiModifier(const QString&) { return false; }
};

} // namespace corvana
