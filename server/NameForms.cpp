#include "server/NameForms.h"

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

const icu::Normalizer2& Folding()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    Check(status, "The case folding cannot be loaded");
    return *folding;
}

bool IsColourSelector(UChar32 letter)
{
    return u_hasBinaryProperty(letter, UCHAR_VARIATION_SELECTOR);
}

} // namespace

QString Comparable(const QString& name)
{
    // Folding also drops the letters that show nothing, and the look-alike forms of a letter come out in any case.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString folded = Folding().normalize(ToIcu(name), status);
    Check(status, "A name cannot be folded");
    icu::UnicodeString letters;
    for (int32_t at = 0; at < folded.length(); at = folded.moveIndex32(at, 1)) {
        const UChar32 letter = folded.char32At(at);
        if (!u_isUWhiteSpace(letter) && letter != BlankPattern)
            letters.append(letter);
    }
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&Checker(), 0, letters, skeleton, &status);
    Check(status, "A name has no skeleton");
    return FromIcu(skeleton).toCaseFolded();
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
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed = uspoof_check2UnicodeString(&Checker(), ToIcu(name), nullptr, &status);
    Check(status, "A name cannot be checked");
    return failed != 0;
}

QString Version()
{
    UVersionInfo unicode;
    u_getUnicodeVersion(unicode);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(unicode, text);
    // The number after the ICU version counts the changes of the form itself.
    return QString("ICU %1, Unicode %2, form 1").arg(U_ICU_VERSION, text);
}

} // namespace corvana::server::NameForms
