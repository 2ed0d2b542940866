#include "server/Form.h"

#include "server/Reply.h"

#include <QRegularExpression>

namespace corvana::server {

namespace {

/// Far more than any route reads. A body of nothing but empty fields would keep the server busy for a minute.
constexpr int MaxFormFields = 256;

QByteArray DecodeFormText(QByteArray text)
{
    return QByteArray::fromPercentEncoding(text.replace('+', ' '));
}

/// The value of `name=value` or `name="value"` in a header.
QString HeaderParameter(const QByteArray& header, const QString& name)
{
    const QRegularExpression pattern(QString(R"re(;\s*%1=(?|"([^"]*)"|([^;\s]+)))re").arg(name),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(QString::fromUtf8(header)).captured(1);
}

} // namespace

Form ParseUrlEncoded(const QByteArray& text)
{
    Require(text.count('&') < MaxFormFields, "The form has too many fields.", 413);
    Form form;
    for (const QByteArray& pair : text.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            form.insert(QString::fromUtf8(DecodeFormText(pair.left(equals))), DecodeFormText(pair.mid(equals + 1)));
    }
    return form;
}

Form ParseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    const QByteArray boundary = HeaderParameter(contentType, "boundary").toUtf8();
    Require(!boundary.isEmpty(), "The form has no boundary.");

    const QByteArray delimiter = "\r\n--" + boundary;
    const QByteArray text = "\r\n" + body;
    Form form;
    qsizetype position = text.indexOf(delimiter);
    Require(position >= 0, "The form has no parts.");
    for (int parts = 0; text.mid(position + delimiter.size(), 2) != "--"; ++parts) {
        Require(parts < MaxFormFields, "The form has too many fields.", 413);
        const qsizetype start = position + delimiter.size();
        position = text.indexOf(delimiter, start);
        Require(position >= 0, "The form is cut short.");

        const QByteArray part = text.mid(start, position - start);
        const qsizetype blankLine = part.indexOf("\r\n\r\n");
        Require(blankLine >= 0, "A part of the form has no content.");
        form.insert(HeaderParameter(part.left(blankLine), "name"), part.mid(blankLine + 4));
    }
    return form;
}

} // namespace corvana::server
