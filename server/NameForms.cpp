#include "server/NameForms.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace corvana::server::NameForms {

namespace {

/// Braille's blank pattern is a letter to Unicode, but it shows as a blank.
constexpr UChar32 BlankPattern = 0x2800;

icu::UnicodeString ToIcu(const QString& text)
{
    return {reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size())};
}

QString FromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

void Check(UErrorCode status, const char* what)
{
    if (U_FAILURE(status))
        throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

struct CloseChecker {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/// Set up once; ICU allows checks from any thread on a checker that is no longer changed.
const USpoofChecker& Checker()
{
    static const std::unique_ptr<USpoofChecker, CloseChecker> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CloseChecker> opened(uspoof_open(&status));
        Check(status, "The spoof checker cannot be opened");
        uspoof_setChecks(opened.get(), USPOOF_RESTRICTION_LEVEL, &status);
        // One script, or Latin with the scripts that Chinese, Japanese and Korean names are written in.
        uspoof_setRestrictionLevel(opened.get(), USPOOF_HIGHLY_RESTRICTIVE);
        Check(status, "The spoof checker cannot be set up");
        return opened;
    }();
    return *checker;
}

/// Compatibility forms joined, such as the wide "Ｂ" to "B", and with `folded` also the case folded, which drops the
/// letters that show nothing too.
icu::UnicodeString Normalized(const icu::UnicodeString& text, bool folded)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer =
        folded ? icu::Normalizer2::getNFKCCasefoldInstance(status) : icu::Normalizer2::getNFKCInstance(status);
    Check(status, "The normalization of names cannot be loaded");
    icu::UnicodeString normalized = normalizer->normalize(text, status);
    Check(status, "A name cannot be normalized");
    return normalized;
}

bool IsColourSelector(UChar32 letter)
{
    return u_hasBinaryProperty(letter, UCHAR_VARIATION_SELECTOR);
}

bool ShowsNothing(UChar32 letter)
{
    return u_isUWhiteSpace(letter) || letter == BlankPattern ||
           u_hasBinaryProperty(letter, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// The letters that another player sees, each replaced by the one that it cannot be told from.
QString Skeleton(const icu::UnicodeString& text)
{
    icu::UnicodeString letters;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 letter = text.char32At(at);
        if (!ShowsNothing(letter))
            letters.append(letter);
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&Checker(), 0, letters, skeleton, &status);
    Check(status, "A name has no skeleton");
    return FromIcu(skeleton);
}

} // namespace

bool Forms::SharesAny(const Forms& other) const
{
    return Small == other.Small || Written == other.Written || Capitals == other.Capitals;
}

Forms FormsOf(const QString& name)
{
    const icu::UnicodeString text = ToIcu(name);
    const icu::UnicodeString joined = Normalized(text, false);
    icu::UnicodeString capitals = joined;
    capitals.toUpper(icu::Locale::getRoot());
    // The skeleton of small letters may hold a capital or a sharp s again, and the small form is the same in any case.
    // The other two are not folded afterwards: the skeleton of a capital I is a small l, which is not a capital L.
    return {.Small = Skeleton(Normalized(text, true)).toCaseFolded(),
            .Written = Skeleton(joined),
            .Capitals = Skeleton(capitals)};
}

bool ShowsSomething(const QString& name)
{
    for (const char32_t letter : name.toUcs4()) {
        const auto point = static_cast<UChar32>(letter);
        if (!ShowsNothing(point) && (U_GET_GC_MASK(point) & (U_GC_L_MASK | U_GC_N_MASK | U_GC_SO_MASK)) != 0)
            return true;
    }
    return false;
}

bool HasInvisibleLetter(const QString& name)
{
    for (const char32_t letter : name.toUcs4()) {
        const auto point = static_cast<UChar32>(letter);
        if (u_charType(point) == U_FORMAT_CHAR ||
            (u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && !IsColourSelector(point)))
            return true;
    }
    return false;
}

bool MixesScripts(const QString& name)
{
    // The blank pattern of Braille counts as a blank, as in the forms, and not as a letter of another script.
    QString blanked = name;
    blanked.replace(QChar(BlankPattern), QChar(' '));
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed = uspoof_check2UnicodeString(&Checker(), ToIcu(blanked), nullptr, &status);
    Check(status, "A name cannot be checked");
    return failed != 0;
}

QString Version()
{
    UVersionInfo unicode;
    u_getUnicodeVersion(unicode);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(unicode, text);
    // The number after the ICU version counts the changes of the forms themselves.
    return QString("ICU %1, Unicode %2, form 2").arg(U_ICU_VERSION, text);
}

} // namespace corvana::server::NameForms
