#pragma once

#include "kit/controls/SliderController.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The volumes of music and effects, and the vibration switch. All three are kept in the save.
class ViewSettingExtra : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::SliderController* switchMusic MEMBER switchMusic CONSTANT)
    Q_PROPERTY(corvana::SliderController* switchEffects MEMBER switchEffects CONSTANT)
    Q_PROPERTY(bool vibraor READ IsVibrationOn NOTIFY changed)

public:
    SliderController* switchMusic = new SliderController(this);
    SliderController* switchEffects = new SliderController(this);

    void Init() override;
    void Close() override;
    /// Close makes the click.
    void HandleClose() override { Close(); }
    Q_INVOKABLE void ToggleVibration();

private:
    static bool IsVibrationOn();
};

} // namespace corvana
