#pragma once

#include "base/Service.h"
#include "platform/Clock.h"
#include "shell/panels/PanelOpen.h"

#include <QHash>
#include <QQuickItem>

#include <vector>

class QQmlComponent;

namespace corvana {

/// Makes panels from their templates, keeps the list of the open ones and owns the layers that hold them.
class PanelManager : public QObject, public Service<PanelManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the scene")
    Q_PROPERTY(QRectF shutPlace MEMBER shutPlace_ NOTIFY shutPlaceChanged)

public:
    /// Open, animating and kept panels, in the order in which they were first opened.
    std::vector<PanelOpen*> opened;

    /// A new panel above all others. The arguments go to its constructor.
    template <class T, class... Arguments>
    T* Open(Arguments&&... arguments)
    {
        auto* panel = new T(std::forward<Arguments>(arguments)...);
        Adopt(panel, Holder());
        return panel;
    }

    /// A new main panel: it lies below every dialog, and leaves the top bar and the lower menu in view.
    template <class T, class... Arguments>
    T* OpenMain(Arguments&&... arguments)
    {
        auto* panel = new T(std::forward<Arguments>(arguments)...);
        Adopt(panel, MainHolder());
        return panel;
    }

    /// Closes everything and slides a main panel in from the right; toggles it if it is there already.
    template <class T>
    void SlideIn()
    {
        if (T* known = Find<T>(); known && !known->IsClosing() && Toggle(known))
            return;
        CloseOpenedAll();
        auto* panel = new T;
        panel->effectType = PanelOpen::EffectType::RightToLeft;
        Adopt(panel, MainHolder());
    }

    /// Toggles a panel that the caller remembers; a kept one slides in again.
    template <class T>
    void OpenPanel(QPointer<T>& remembered)
    {
        if (!Toggle(remembered))
            remembered = Open<T>();
    }

    /// The newest listed panel of that class, if any.
    template <class T>
    T* Find() const
    {
        for (auto panel = opened.rbegin(); panel != opened.rend(); ++panel) {
            if (auto* found = qobject_cast<T*>(*panel))
                return found;
        }
        return nullptr;
    }

    PanelOpen* FindByID(int id) const;
    bool IsAnyShown() const;

    /// Both leave alone a panel that is still animating in.
    void CloseOpenedAll();
    void CloseOpened(int level);
    /// Drops the kept panels.
    void CloseICannotDestroy();
    /// Destroys every panel at once, as the scene ends.
    void DestroyAll();

    /// The layers of the screen that the camera shows: dialogs, main panels and flying effects.
    QQuickItem* Holder() const { return CurrentHolders().dialogs; }
    QQuickItem* MainHolder() const { return CurrentHolders().main; }
    QQuickItem* effectHolder() const { return CurrentHolders().effects; }

    Q_INVOKABLE void SetHolders(bool dungeon, QQuickItem* main, QQuickItem* dialogs, QQuickItem* effects);

    /// Lets no tap through that part of the window, in window coordinates, for so many seconds, or until a panel
    /// opens: the new one may well have a button there.
    void ShutPlace(const QRectF& place, double seconds);
    void ReopenPlace();

signals:
    void shutPlaceChanged();

private:
    friend class PanelOpen;

    struct Holders {
        QQuickItem* main = nullptr;
        QQuickItem* dialogs = nullptr;
        QQuickItem* effects = nullptr;
    };

    const Holders& CurrentHolders() const;
    void Adopt(PanelOpen* panel, QQuickItem* holder);
    static bool Toggle(PanelOpen* remembered);
    PanelOpen* TopShown() const;
    void List(PanelOpen* panel);
    void CreateView(PanelOpen* panel);
    /// Takes a kept panel, which may have been made on the other screen, to the same layer of the one that is shown.
    void MoveToCurrentCanvas(PanelOpen* panel);
    QQmlComponent& TemplateOf(const PanelOpen& panel);
    void Destroy(PanelOpen* panel);

    Holders gui_;
    Holders dungeon_;
    QHash<const QMetaObject*, QQmlComponent*> templates_;
    QRectF shutPlace_;
    ClockTimer reopenPlace_;
};

} // namespace corvana
