// A posted body is either read into fields or refused; its first line stands for the content type.
#include "server/Form.h"
#include "server/Reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype lineEnd = input.indexOf('\n');
    const QByteArray contentType = lineEnd < 0 ? input : input.left(lineEnd);
    const QByteArray body = lineEnd < 0 ? QByteArray() : input.mid(lineEnd + 1);
    try {
        (void)corvana::server::ParseUrlEncoded(input);
    } catch (const corvana::server::Refusal&) {
    }
    try {
        (void)corvana::server::ParseMultipart("multipart/form-data; boundary=" + contentType, body);
    } catch (const corvana::server::Refusal&) {
    }
    return 0;
}
