#pragma once

#include "server/Reply.h"

#include <QString>

namespace corvana::server {

/// The package of the server event that games download: the file event.zip of the data folder, if there is one.
class EventPackage {
public:
    explicit EventPackage(QString file) : file_(std::move(file)) {}

    /// The package, named after its bytes. Throws a Refusal with 404 when there is no file.
    Reply Current();

private:
    QString file_;
};

} // namespace corvana::server
