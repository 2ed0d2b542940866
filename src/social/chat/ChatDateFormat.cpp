/*
 * Picks a culture from the player's country code, and from that culture both the order of the
 * date's parts and the language of its day and month names.
 */
#include "social/chat/ChatDateFormat.h"

#include "core/state/GameData.h"

#include <QDateTime>
#include <QLocale>

namespace corvana {

namespace {

constexpr char DefaultCulture[] = "en-US";

/// One for each country.
constexpr const char* Cultures[] = {
    "en-US", "ko-KR", "en-GB", "pl-PL", "fr-FR", "de-DE", "es-ES", "it-IT", "en-CA", "en-AU", "en-NZ", "ru-RU", "zh-CN",
    "ja-JP", "pt-BR", "en-IN", "nl-NL", "sv-SE", "nb-NO", "fi-FI", "da-DK", "en-IE", "de-CH", "de-AT", "nl-BE", "pt-PT",
    "el-GR", "cs-CZ", "hu-HU", "sk-SK", "bg-BG", "ro-RO", "tr-TR", "en-ZA", "es-MX", "es-AR", "es-CL", "es-CO", "es-VE",
    "id-ID", "ms-MY", "en-PH", "th-TH", "en-SG", "zh-HK", "zh-TW", "vi-VN", "he-IL", "ar-AE", "ar-SA", "ar-EG", "fa-IR",
    "ur-PK", "bn-BD", "ne-NP", "si-LK", "uk-UA", "be-BY", "kk-KZ", "uz-UZ", "et-EE", "lv-LV", "lt-LT", "is-IS", "mt-MT",
    "el-CY", "lb-LU", "sl-SI", "hr-HR", "bs-BA", "sr-ME", "sr-RS", "mk-MK", "sq-AL", "ka-GE", "hy-AM", "az-AZ", "ky-KG",
    "tk-TM", "ro-MD", "mn-MN", "fa-AF", "ar-DZ", "ar-MA", "ar-TN", "ar-LY", "ar-SD", "ar-IQ", "ar-SY", "ar-JO", "ar-LB",
    "ar-YE", "ar-OM", "ar-KW", "ar-QA", "ar-BH", "so-SO", "am-ET", "sw-KE", "sw-TZ", "en-UG", "en-GH", "en-NG", "fr-CM",
    "fr-SN", "fr-CI", "fr-ML", "fr-BF", "fr-NE", "fr-TG", "fr-BJ", "fr-CD", "fr-CG", "fr-GA", "rw-RW", "fr-BI", "mg-MG",
    "en-MW", "en-ZM", "en-ZW", "en-NA", "en-BW", "st-LS", "en-SZ", "pt-MZ", "pt-AO", "pt-CV", "pt-GW", "pt-ST", "pt-TL",
};

} // namespace

// The first match in the table wins, so the order of entries matters where a country has several:
// "CH" gives "de-CH", "BE" gives "nl-BE" and "CA" gives "en-CA".
QString ChatDateFormat::GetCultureCode(const QString& countryCode)
{
    // The hyphen ties the match to the whole country part, and the upper case lets "pl" find
    // "pl-PL".
    const QString ending = '-' + countryCode.toUpper();
    for (const char* culture : Cultures) {
        if (QLatin1String(culture).endsWith(ending))
            return culture;
    }
    return DefaultCulture;
}

// A country missing from the table falls back to "en-US" and so gets the 12-hour pattern too.
// Other English cultures, such as "en-GB", get the day first and 24 hours.
QString ChatDateFormat::Format()
{
    return GetCultureCode(GameData.LanguageCode) == DefaultCulture ? "ddd, MMMM d, yyyy h:mm:ss tt"
                                                                   : "ddd, d MMMM yyyy HH:mm:ss";
}

QString ChatDateFormat::Text(const QDateTime& time)
{
    // Qt spells the AM or PM designator "AP".
    return QLocale(GetCultureCode(GameData.LanguageCode)).toString(time.toLocalTime(), Format().replace("tt", "AP"));
}

// The seconds are read as UTC here; the other overload then shifts them to local time.
QString ChatDateFormat::Text(std::int64_t unixSeconds)
{
    return Text(QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC));
}

} // namespace corvana
