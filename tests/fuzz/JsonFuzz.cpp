// Any text either fails to parse or reads back, after writing, as the same value.
#include "base/Json.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<corvana::Json> json = corvana::Json::Parse(text);
    if (!json)
        return 0;
    const std::optional<corvana::Json> again = corvana::Json::Parse(json->WriteUtf8());
    if (!again || !(*again == *json))
        std::abort();
    // The conversions that records use must not fail on any value either.
    for (const corvana::Json& item : json->Items()) {
        (void)item.AsDecimal();
        (void)item.AsBig();
        (void)item.AsLong();
        (void)item.AsFloat();
        (void)item.ToString();
    }
    return 0;
}
