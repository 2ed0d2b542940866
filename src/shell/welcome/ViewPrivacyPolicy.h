#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The privacy notice, whose only way out is to accept it.
class ViewPrivacyPolicy : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")

public:
    static constexpr char AcceptedSetting[] = "firstPP";

    Q_INVOKABLE void Okay();
};

} // namespace corvana
