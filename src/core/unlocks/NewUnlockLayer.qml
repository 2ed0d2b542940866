import QtQuick
import Corvana.Core

// Gives each announcement of a new feature its template, for as long as the announcement lasts.
Item {
    id: root

    required property NewUnlockManager manager
    readonly property bool covering: visibleChildren.length > 0

    Component {
        id: template

        NewUnlockTemplate {}
    }

    Connections {
        function onOpened(announcement: NewUnlock) {
            const view = template.createObject(root, { announcement: announcement });
            announcement.closed.connect(() => view.destroy());
        }

        target: root.manager
    }
}
