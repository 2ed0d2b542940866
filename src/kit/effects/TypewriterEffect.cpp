/*
 * Reveals a phrase in steps, each of which starts the timer for the next until the end is reached.
 */
#include "kit/effects/TypewriterEffect.h"

#include "platform/Phrases.h"

namespace corvana {

void TypewriterEffect::StartTypingEffect()
{
    nextStep_.Cancel();
    processedText = Phrases::Get(fullText);
    _currentIndex = 0;
    TypeNext();
}

void TypewriterEffect::StopTyping()
{
    nextStep_.Cancel();
    _currentIndex = processedText.size();
    emit changed();
}

void TypewriterEffect::TypeNext()
{
    if (_currentIndex >= processedText.size()) {
        StopTyping();
        return;
    }
    // A three-letter tag at index 0 moves the index to 2, and the increment then passes it.
    if (processedText[_currentIndex] == '<')
        _currentIndex = std::max(_currentIndex, processedText.indexOf('>', _currentIndex));
    ++_currentIndex;
    nextStep_ = Clock::After(this, typingSpeed, [this] { TypeNext(); });
    emit changed();
}

} // namespace corvana
