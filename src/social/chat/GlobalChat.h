#pragma once

#include "social/chat/Conversation.h"

namespace corvana {

/// The page where everyone talks. The player's own text appears only when the server sends it back.
class GlobalChat : public corvana::Conversation {
public:
    GlobalChat();

    /// One frame's work. What arrives while another page is shown is lost.
    void Drain(bool pageShown);

private:
    void SendText(const QString& text) override;
    HttpRequest HistoryRequest(int cursor) const override;
    void OnHistoryFailed(const QString& error) override;
    bool Hides(const UserData& sender) const override;
};

} // namespace corvana
