/*
 * Looks phrases up in one table in memory that holds a single language at a time. The first call
 * to touch the platform's state fills it for the stored language, or for the first known one if
 * that name is absent or unknown. A switch refills the table, stores the name and then tells the
 * listeners.
 */
#include "platform/Phrases.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace corvana {
namespace {

struct PhraseLanguage {
    const char* Name;
    const char* Folder;
};

constexpr std::array PhraseLanguages{PhraseLanguage{"English", "en"}, PhraseLanguage{"Polish", "pl"}};
const char* const LanguageSetting = "language";

// The match is exact, case included. The result points into the constant array, so two languages
// can be compared by pointer.
const PhraseLanguage* FindLanguage(const QString& name)
{
    const auto found = std::ranges::find_if(PhraseLanguages, [&](const auto& known) { return name == known.Name; });
    return found == PhraseLanguages.end() ? nullptr : &*found;
}

struct PhrasesState {
    const PhraseLanguage* Language = nullptr;
    QHash<QString, QString> Table;
    Callback<> OnChanged;
    Callback<QString> OnMissing;

    PhrasesState()
    {
        const PhraseLanguage* stored = FindLanguage(Settings::GetString(LanguageSetting));
        Load(stored ? *stored : PhraseLanguages.front());
    }

    void Load(const PhraseLanguage& language)
    {
        Language = &language;
        Table.clear();
        // The entries come sorted by name, so when two files share a key, the later file wins.
        for (const QFileInfo& file : QDir(QString(":/phrases/") + language.Folder).entryInfoList({"*.json"})) {
            const auto document = QJsonDocument::fromJson(Storage::Read(file.filePath()).value_or(QByteArray()));
            if (!document.isObject())
                Log::Error("Unreadable phrase file " + file.filePath());
            // Empty for an unreadable file, which thus costs its own phrases and no others.
            const QJsonObject phrases = document.object();
            for (auto phrase = phrases.begin(); phrase != phrases.end(); ++phrase)
                Table.insert(phrase.key(), phrase.value().toString());
        }
    }
};

PhrasesState& PhraseBook()
{
    return Platform::State<PhrasesState>();
}

} // namespace

QString Phrases::CurrentLanguage()
{
    return PhraseBook().Language->Name;
}

void Phrases::SetCurrentLanguage(const QString& language)
{
    const PhraseLanguage* chosen = FindLanguage(language);
    if (!chosen || chosen == PhraseBook().Language)
        return;
    PhraseBook().Load(*chosen);
    Settings::SetString(LanguageSetting, language);
    // Comes last, so that listeners already read the new language.
    OnChanged()();
}

QString Phrases::Get(const QString& key)
{
    if (!key.isEmpty() && !Has(key))
        OnMissing()(key);
    return PhraseBook().Table.value(key);
}

bool Phrases::Has(const QString& key)
{
    // A key whose JSON value is not a string sits in the table with a null text: it counts as
    // present, and Get() stays quiet about it.
    return PhraseBook().Table.contains(key);
}

Callback<>& Phrases::OnChanged()
{
    return PhraseBook().OnChanged;
}

Callback<QString>& Phrases::OnMissing()
{
    return PhraseBook().OnMissing;
}

} // namespace corvana
