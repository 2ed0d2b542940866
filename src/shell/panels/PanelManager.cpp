/*
 * Builds the views of panels, lists the panels and destroys them. A new panel goes through Adopt
 * to its own Open, which calls back here to create the view and to list the panel. Closing ends in
 * Destroy, unless the panel is kept for reuse. SetHolders has to supply the layers before the
 * first panel opens, because a view takes both its QML engine and its parent from its layer.
 */
#include "shell/panels/PanelManager.h"

#include "core/state/GameData.h"
#include "shell/panels/CameraManager.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

namespace corvana {

namespace {

// Drops the namespace: "corvana::HelpView" gives "HelpView", whose template is then sought as
// "HelpViewTemplate".
QString ShortName(const QMetaObject& type)
{
    return QString(type.className()).section("::", -1);
}

/// Every template, by its type's name. Each module's qmldir lists its types: walking the resources themselves would
/// hold up the first panel for several milliseconds.
QHash<QString, QUrl> TemplateUrls()
{
    QHash<QString, QUrl> found;
    const QDir modules(":/qt/qml/Corvana");
    for (const QString& module : modules.entryList(QDir::Dirs)) {
        QFile qmldir(modules.filePath(module + "/qmldir"));
        if (!qmldir.open(QIODevice::ReadOnly))
            continue;
        // A type's line is "Name 1.0 folder/Name.qml".
        for (const QByteArray& line : qmldir.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            // In a module folder Shell, "HelpViewTemplate 1.0 panels/HelpViewTemplate.qml" maps to
            // "qrc:/qt/qml/Corvana/Shell/panels/HelpViewTemplate.qml"; the module path already
            // begins with the colon. Lines with another number of words, such as those of
            // singletons, are passed over.
            if (words.size() == 3 && words[0].endsWith("Template") && words[2].endsWith(".qml"))
                found.insert(words[0], QUrl("qrc" + modules.filePath(module + "/" + words[2])));
        }
    }
    return found;
}

/// A class without a template of its own is drawn by that of its nearest base.
QUrl TemplateUrl(const QMetaObject* type)
{
    // Built on the first call and kept, so the qmldir files are read once.
    static const QHash<QString, QUrl> urls = TemplateUrls();
    for (; type; type = type->superClass()) {
        if (const QUrl url = urls.value(ShortName(*type) + "Template"); url.isValid())
            return url;
    }
    return {};
}

} // namespace

void PanelManager::ShutPlace(const QRectF& place, double seconds)
{
    // An earlier timer left running would reopen the new place too soon.
    reopenPlace_.Cancel();
    shutPlace_ = place;
    emit shutPlaceChanged();
    reopenPlace_ = Clock::After(this, seconds, [this] { ReopenPlace(); });
}

void PanelManager::ReopenPlace()
{
    reopenPlace_.Cancel();
    // Each opening panel calls this, so the signal is sent only if a place was really shut.
    if (!std::exchange(shutPlace_, {}).isEmpty())
        emit shutPlaceChanged();
}

PanelOpen* PanelManager::FindByID(int id) const
{
    const auto found = std::ranges::find(opened, id, &PanelOpen::ID);
    return found == opened.end() ? nullptr : *found;
}

bool PanelManager::IsAnyShown() const
{
    return TopShown() != nullptr;
}

PanelOpen* PanelManager::TopShown() const
{
    // Searches from the back. A kept panel that is shown again holds its old position, so the
    // order is that of first opening.
    const auto found = std::ranges::find_if(opened.rbegin(), opened.rend(), &PanelOpen::IsShown);
    return found == opened.rend() ? nullptr : *found;
}

// Panels open and close others from their callbacks, so these walk a copy of the list.

void PanelManager::CloseOpenedAll()
{
    // Destroy defers deletion, so a pointer in the copy stays valid even if a callback destroys
    // that panel during the loop.
    for (PanelOpen* panel : std::vector(opened)) {
        if (panel->IsOpened)
            panel->Close();
    }
}

void PanelManager::CloseOpened(int level)
{
    for (PanelOpen* panel : std::vector(opened)) {
        if (panel->IsOpened && panel->OpenedLevel == level)
            panel->Close();
    }
}

void PanelManager::CloseICannotDestroy()
{
    for (PanelOpen* panel : std::vector(opened)) {
        if (panel->ICannotDestroy)
            Destroy(panel);
    }
    // Destroy does not update this flag, so it is worked out again once the kept panels are gone.
    GameData.IsPanelOpened = IsAnyShown();
}

void PanelManager::DestroyAll()
{
    // Destroy takes the panel off the list, which is what ends this loop.
    while (!opened.empty())
        Destroy(opened.back());
    // Destroy only schedules deletion. Whatever is still a child is deleted here on the spot,
    // without waiting for the event loop, and again the view goes before its panel.
    for (PanelOpen* panel : findChildren<PanelOpen*>(Qt::FindDirectChildrenOnly)) {
        delete panel->view_;
        delete panel;
    }
}

void PanelManager::SetHolders(bool dungeon, QQuickItem* main, QQuickItem* dialogs, QQuickItem* effects)
{
    (dungeon ? dungeon_ : gui_) = {main, dialogs, effects};
}

const PanelManager::Holders& PanelManager::CurrentHolders() const
{
    return CameraManager::Instance->CurrentCanvas == CameraManager::CameraType::Dungeon ? dungeon_ : gui_;
}

void PanelManager::Adopt(PanelOpen* panel, QQuickItem* holder)
{
    panel->setParent(this);
    // Open creates the view from this layer, so it must be set first.
    panel->holder_ = holder;
    panel->Open();
}

bool PanelManager::Toggle(PanelOpen* remembered)
{
    // False tells the caller to make a new panel. The destroyed_ check covers the time before the
    // deferred deletion, when a QPointer is not yet null.
    if (!remembered || remembered->destroyed_)
        return false;
    if (remembered->ICannotDestroy) {
        remembered->effectType = PanelOpen::EffectType::RightToLeft;
        remembered->Open();
    } else {
        remembered->Close();
    }
    return true;
}

void PanelManager::List(PanelOpen* panel)
{
    // A kept panel is still listed when it reopens, and must not be entered twice.
    if (std::ranges::find(opened, panel) == opened.end())
        opened.push_back(panel);
}

void PanelManager::CreateView(PanelOpen* panel)
{
    QQmlComponent& component = TemplateOf(*panel);
    const QString name = ShortName(*panel->metaObject());
    // Initial properties are set before the bindings are first evaluated, so a template can read
    // its panel from the start.
    QObject* view = component.createWithInitialProperties({
        {"panel", QVariant::fromValue(panel)},
        {"control", QVariant::fromValue(panel)},
        {"parent", QVariant::fromValue(panel->holder_.data())},
        {"objectName", name},
    });
    if (!view) {
        // The panel carries on with a null view_, which the later steps of Open check for.
        qWarning().noquote() << "No view for" << name << component.errorString();
        return;
    }
    // The "parent" property only places the item on screen; this QObject parent is what owns it.
    view->setParent(panel->holder_);
    panel->view_ = view;
}

void PanelManager::MoveToCurrentCanvas(PanelOpen* panel)
{
    // Must be decided before holder_ changes. A panel from the main layer of either screen goes to
    // the current main layer, and one from elsewhere to the dialogs.
    const bool isMainPanel = panel->holder_ == gui_.main || panel->holder_ == dungeon_.main;
    QQuickItem* holder = isMainPanel ? MainHolder() : Holder();
    panel->holder_ = holder;
    panel->view_->setProperty("parent", QVariant::fromValue(holder));
}

QQmlComponent& PanelManager::TemplateOf(const PanelOpen& panel)
{
    // A reference to the slot in the hash, so the assignment below stores the component for later
    // panels of the same class. The engine owns it.
    QQmlComponent*& component = templates_[panel.metaObject()];
    if (!component) {
        QQmlEngine* engine = qmlEngine(panel.holder_);
        component = new QQmlComponent(engine, TemplateUrl(panel.metaObject()), engine);
    }
    return *component;
}

void PanelManager::Destroy(PanelOpen* panel)
{
    // The signals and hooks below may lead back here; the second call must do nothing.
    if (std::exchange(panel->destroyed_, true))
        return;
    std::erase(opened, panel);
    panel->SetShown(false);
    panel->TearDown();
    // The view goes first, so that no binding ever reads a panel that is half gone.
    if (panel->view_)
        panel->view_->deleteLater();
    // Deferred because CompleteClose calls this from a method of the panel itself.
    panel->deleteLater();
}

} // namespace corvana
