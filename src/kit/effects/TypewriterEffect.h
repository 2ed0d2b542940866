#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// Types a phrase letter by letter; a tag appears whole. Bind a tagged Label to `text`.
class TypewriterEffect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullText MEMBER fullText)
    Q_PROPERTY(double typingSpeed MEMBER typingSpeed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(bool isTyping READ IsTyping NOTIFY changed)

public:
    using QObject::QObject;

    /// The key of the phrase.
    QString fullText;
    /// Seconds for each letter.
    double typingSpeed = 0.1;

    QString Text() const { return processedText.left(_currentIndex); }
    bool IsTyping() const { return nextStep_.IsActive(); }

    Q_INVOKABLE void StartTypingEffect();
    /// Shows the whole text at once.
    Q_INVOKABLE void StopTyping();

signals:
    void changed();

private:
    void TypeNext();

    QString processedText;
    qsizetype _currentIndex = 0;
    ClockTimer nextStep_;
};

} // namespace corvana
