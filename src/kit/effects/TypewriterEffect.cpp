#include "kit/effects/TypewriterEffect.h"

#include "platform/Phrases.h"

namespace corvana {

void TypewriterEffect::StartTypingEffect()
{
    nextStep_.Cancel();
    processedText_ = Phrases::Get(fullText);
    currentIndex_ = 0;
    TypeNext();
}

void TypewriterEffect::StopTyping()
{
    nextStep_.Cancel();
    currentIndex_ = processedText_.size();
    emit changed();
}

void TypewriterEffect::TypeNext()
{
    if (currentIndex_ >= processedText_.size()) {
        StopTyping();
        return;
    }
    if (processedText_[currentIndex_] == '<')
        currentIndex_ = std::max(currentIndex_, processedText_.indexOf('>', currentIndex_));
    ++currentIndex_;
    nextStep_ = Clock::After(this, typingSpeed, [this] { TypeNext(); });
    emit changed();
}

} // namespace corvana
