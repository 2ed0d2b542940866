#pragma once

#include <QString>

namespace corvana {

/// The outcome that a request reports to its panel.
enum class ServerStatus { Success = 1, ServerError, Error, Exists, NotAllowed };

/// The envelope around most of the game server's replies.
template <class T>
struct Status {
    QString status = "";
    QString message = "";
    T data{};

    bool IsSuccess() const { return status == "success"; }

    static void Fields(auto& self, auto&& field)
    {
        field("status", self.status);
        field("message", self.message);
        field("data", self.data);
    }
};

} // namespace corvana
