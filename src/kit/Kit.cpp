/*
 * Loads the fonts, holds the scale and passes phrases, markup and random numbers on to QML. The
 * scale lives in the one object that Self returns, while each engine gets its own object from
 * create, which counts the changes of language.
 */
#include "kit/Kit.h"

#include "kit/text/Markup.h"
#include "platform/Phrases.h"
#include "platform/Random.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

namespace corvana {
namespace {

void LoadKitFonts()
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../assets/fonts");
    for (const QFileInfo& file : folder.entryInfoList({"*.ttf"}))
        QFontDatabase::addApplicationFont(file.filePath());
    QFont::insertSubstitution(Kit::FontFamily, "Noto Color Emoji");
    QGuiApplication::setFont(QFont(Kit::FontFamily));
}

} // namespace

void Kit::Install(QQmlEngine& engine)
{
    // A static is initialized once in the process, so a second engine gets its import path without
    // loading the fonts again.
    [[maybe_unused]] static const bool fontsLoaded = (LoadKitFonts(), true);
    engine.addImportPath("qrc:/qt/qml");
}

void Kit::SetScale(qreal scale)
{
    if (scale <= 0 || qFuzzyCompare(scale, Self().scale_))
        return;
    // Stored before the signal, so that listeners that call Scale get the new value.
    Self().scale_ = scale;
    emit Self().scaleChanged();
}

Kit& Kit::Self()
{
    static Kit kit;
    return kit;
}

Kit* Kit::create(QQmlEngine*, QJSEngine*)
{
    // Each engine owns the singleton that it is given, so it cannot have the shared one.
    auto* kit = new Kit;
    Phrases::OnChanged().Add(kit, [kit] {
        ++kit->languageRevision_;
        emit kit->languageChanged();
    });
    return kit;
}

QString Kit::Escape(const QString& text)
{
    return Markup::Escape(text);
}

QString Kit::Styled(const QString& tagged)
{
    return Markup::ToStyled(tagged);
}

void Kit::AddTransform(QQuickItem* item, QObject* transform)
{
    // Null, or an object that is no QQuickTransform, is ignored.
    if (auto* added = qobject_cast<QQuickTransform*>(transform))
        added->appendToItem(item);
}

int Kit::RandomInt(int low, int high)
{
    return Random::Int(low, high);
}

QString Kit::Phrase(const QString& key, int)
{
    return Phrases::Get(key);
}

} // namespace corvana
