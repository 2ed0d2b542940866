#pragma once

#include "base/Service.h"
#include "kit/widgets/CounterBox.h"

namespace corvana {

/// The two unread counters on the chat button.
class LogicChatNew : public QObject, public Service<LogicChatNew> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(corvana::CounterBox* counterBoxGlobal READ GlobalBox CONSTANT)
    Q_PROPERTY(corvana::CounterBox* counterBoxIndividual READ IndividualBox CONSTANT)

public:
    static inline auto& Self = Instance;

    /// Announcements, not chat texts, since the global tab was last selected.
    int counterGlobal = 0;
    /// Private texts and emoticons since the private tab was last selected.
    int counterIndividual = 0;

    void UpdatStatus()
    {
        counterBoxGlobal.SetValue(counterGlobal);
        counterBoxIndividual.SetValue(counterIndividual);
    }

private:
    CounterBox* GlobalBox() { return &counterBoxGlobal; }
    CounterBox* IndividualBox() { return &counterBoxIndividual; }

    CounterBox counterBoxGlobal;
    CounterBox counterBoxIndividual;
};

} // namespace corvana
