#pragma once

#include "base/Service.h"
#include "shell/panels/PanelManager.h"
#include "shell/panels/PanelOpen.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace corvana {

class OpenAdventurerCenter;
class OpenExpeditionPanel;
class OpenBackpackPanel;
class OpenChat;
class OpenCheckList;
class OpenEvents;
class OpenHerosPanel;
class OpenManagersPanel;
class OpenSpinOfWheel;

/// The navigation bar: each button closes whatever is open and toggles its own main panel.
class LowerMenu : public QObject, public Service<LowerMenu> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool backgroundShown MEMBER backgroundShown_ NOTIFY changed)
    Q_PROPERTY(Button litButton READ LitButton NOTIFY changed)

public:
    enum class Button { Backpack, Heroes, Adventure, Upgrades, Chat };
    Q_ENUM(Button)

    static inline auto& Self = Instance;

    LowerMenu();

    /// The chat panel is kept, so this stays set while it is hidden.
    QPointer<OpenChat> openChatRef;

    /// Toggles the remembered main panel, creating it when there is none. Side buttons use it too.
    template <class T>
    void OpenPanel(QPointer<T>& remembered)
    {
        PanelManager::Instance->CloseOpenedAll();
        if (!remembered) {
            remembered = PanelManager::Instance->OpenMain<T>();
            Greet(*remembered);
        } else if (!Toggle(*remembered)) {
            remembered.clear();
        }
    }

    Q_INVOKABLE void OpenBackpackPanel();
    Q_INVOKABLE void OpenChatPanel();
    Q_INVOKABLE void OpenHeroPanel();
    void OpenWeaponPanel();
    Q_INVOKABLE void OpenEventPanel();
    void OpenCheckListPanel(QPointer<OpenCheckList>& remembered);
    void OpenSpinOfWheelPanel(QPointer<OpenSpinOfWheel>& remembered);
    Q_INVOKABLE void OpenManagersPanel();
    Q_INVOKABLE void OpenShopPanel();
    void OpenExpeditionPanel();

signals:
    void changed();

private:
    /// The one whose panel is shown; the middle one while none of theirs is.
    Button LitButton() const;
    /// False when the panel is on its way out for good.
    static bool Toggle(PanelOpen& panel);
    void Greet(PanelOpen& panel);
    void CheckBackground();

    QPointer<OpenHerosPanel> openHP;
    QPointer<OpenHerosPanel> openWP;
    QPointer<OpenEvents> openE;
    QPointer<corvana::OpenManagersPanel> openMP;
    QPointer<OpenAdventurerCenter> openA;
    QPointer<corvana::OpenExpeditionPanel> openExp;
    QPointer<corvana::OpenBackpackPanel> openBP;
    bool backgroundShown_ = false;
};

} // namespace corvana
