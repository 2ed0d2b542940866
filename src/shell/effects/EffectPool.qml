import QtQuick

// Makes short-lived effects from `delegate` and reuses each one once it is no longer `busy`.
Item {
    id: root

    required property Component delegate

    function take(): var {
        for (let index = 0; index < children.length; ++index) {
            if (!children[index]["busy"])
                return children[index];
        }
        return delegate.createObject(root);
    }
}
