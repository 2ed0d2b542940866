#pragma once

#include "base/Callback.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace corvana {

/// What all controls share: the fonts, the scale of the scene, the language and the way to ask for a sound.
class Kit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int languageRevision MEMBER languageRevision_ NOTIFY languageChanged)

public:
    static constexpr const char* FontFamily = "Rubik";

    /// Raised with "Click" or "Switch".
    static inline Callback<QString> onSound;

    /// Call once for each engine, before it loads anything.
    static void Install(QQmlEngine& engine);
    /// Screen units for each design unit. Everything painted is painted again, so that it stays sharp.
    static void SetScale(qreal scale);
    static qreal Scale() { return Self().scale_; }

    static Kit& Self();
    static Kit* create(QQmlEngine*, QJSEngine*);

    /// Makes foreign text safe to put into a tagged text.
    Q_INVOKABLE static QString Escape(const QString& text);
    Q_INVOKABLE static QString Styled(const QString& tagged);
    /// A binding passes languageRevision, which makes it follow a change of language.
    Q_INVOKABLE static QString Phrase(const QString& key, int languageRevision);
    /// Adds a Scale or a Translate to those that an item already has.
    Q_INVOKABLE static void AddTransform(QQuickItem* item, QObject* transform);
    Q_INVOKABLE static void PlaySound(const QString& name) { onSound(name); }
    /// From the game's own source, so that a seeded run repeats; `high` is excluded.
    Q_INVOKABLE static int RandomInt(int low, int high);

signals:
    void scaleChanged();
    void languageChanged();

private:
    Kit() = default;

    qreal scale_ = 1;
    int languageRevision_ = 0;
};

} // namespace corvana
