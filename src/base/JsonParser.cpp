/*
 * Parses UTF-8 into a Json by letting Boost's parser drive JsonBuilder. Opening a container pushes
 * it on a stack, scalars and closed containers go into the innermost open one, and the value that
 * finds the stack empty becomes Document. Texts of keys, strings and numbers may come in several
 * pieces, which gather in one buffer until the last arrives. Boost's src.hpp compiles the
 * library's own definitions into this source, so no other source may include it.
 */
#include "base/Json.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/src.hpp>

#include <string>

namespace corvana {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Collects the events of Boost's parser, which dictates these names, into a Json.
class JsonBuilder {
public:
    using Error = boost::json::error_code;
    using Piece = boost::json::string_view;

    // Boost requires these four limits; at SIZE_MAX they restrict nothing, and nesting alone is
    // bounded.
    static constexpr std::size_t max_object_size = SIZE_MAX;
    static constexpr std::size_t max_array_size = SIZE_MAX;
    static constexpr std::size_t max_key_size = SIZE_MAX;
    static constexpr std::size_t max_string_size = SIZE_MAX;

    Json Document;

    // Returning true tells the parser to go on.
    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_comment_part(Piece, Error&) { return true; }
    bool on_comment(Piece, Error&) { return true; }

    bool on_object_begin(Error&) { return Open(Json::Object()); }
    bool on_object_end(std::size_t, Error&) { return Close(); }
    bool on_array_begin(Error&) { return Open(Json::Array()); }
    bool on_array_end(std::size_t, Error&) { return Close(); }

    bool on_key_part(Piece piece, std::size_t, Error&) { return Keep(piece); }
    bool on_string_part(Piece piece, std::size_t, Error&) { return Keep(piece); }
    bool on_number_part(Piece piece, Error&) { return Keep(piece); }

    bool on_string(Piece piece, std::size_t, Error&) { return Add(Json(Json::Type::String, Finish(piece))); }
    // The converted number is ignored and its text kept, so 1.50 keeps its zero and long integers
    // keep their digits.
    bool on_int64(std::int64_t, Piece piece, Error&) { return Add(Json(Json::Type::Number, Finish(piece))); }
    bool on_uint64(std::uint64_t, Piece piece, Error&) { return Add(Json(Json::Type::Number, Finish(piece))); }
    bool on_double(double, Piece piece, Error&) { return Add(Json(Json::Type::Number, Finish(piece))); }
    bool on_bool(bool value, Error&) { return Add(value); }
    bool on_null(Error&) { return Add(nullptr); }

    bool on_key(Piece piece, std::size_t, Error&)
    {
        // The value that follows is added to items_ of the same object, which keeps both vectors
        // in step. Repeated keys are not merged.
        open_.back().keys_.push_back(Finish(piece));
        return true;
    }

private:
    bool Keep(Piece piece)
    {
        pieces_.append(piece.data(), piece.size());
        return true;
    }

    QString Finish(Piece lastPiece)
    {
        Keep(lastPiece);
        // Emptying the buffer here is what lets the next key or value start afresh.
        const std::string utf8 = std::exchange(pieces_, {});
        const QString text = QString::fromStdString(utf8);
        // Qt drops a leading byte order mark, which inside a string is a character like any other.
        return utf8.starts_with(ByteOrderMark) ? QChar(QChar::ByteOrderMark) + text : text;
    }

    bool Open(Json container)
    {
        open_.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        Json container = std::move(open_.back());
        // Must come before Add, which would otherwise put the container into itself instead of its
        // parent.
        open_.pop_back();
        return Add(std::move(container));
    }

    bool Add(Json value)
    {
        if (open_.empty())
            Document = std::move(value);
        else
            open_.back().items_.push_back(std::move(value));
        return true;
    }

    std::vector<Json> open_;
    // Holds bytes, decoded only when complete, so a piece may end in the middle of a character.
    std::string pieces_;
};

std::optional<Json> Json::Parse(const QByteArray& utf8, QString* error)
{
    const QByteArrayView text = QByteArrayView(utf8).sliced(utf8.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0);
    const auto size = static_cast<std::size_t>(text.size());

    boost::json::parse_options options;
    // Also bounds how deep JsonWriter and the comparison recurse over a parsed document.
    options.max_depth = MaxDepth;
    boost::json::basic_parser<JsonBuilder> parser(options);
    boost::json::error_code failure;
    // The false says that no more input follows, so a document cut short is an error.
    const std::size_t read = parser.write_some(false, size > 0 ? text.data() : "", size, failure);
    // The parser stops after one document, so for "{} {}" it succeeds with text left over.
    if (!failure && read < size)
        failure = boost::json::error::extra_data;

    if (!failure)
        return std::move(parser.handler().Document);
    if (error)
        *error = QString::fromStdString(failure.message());
    return std::nullopt;
}

std::optional<Json> Json::Parse(const QString& text, QString* error)
{
    return Parse(text.toUtf8(), error);
}

std::optional<Json> Json::Parse(const char* utf8, QString* error)
{
    return Parse(QByteArray(utf8), error);
}

} // namespace corvana
