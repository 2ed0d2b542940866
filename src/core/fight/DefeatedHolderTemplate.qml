import QtQuick
import Corvana.Shell
import Corvana.Core

// Banners pop up over the monster, and loot falls around it before it flies to the top bar.
Item {
    id: root

    required property DefeatedHolder holder
    required property ResourceSpawner spawner

    EffectPool {
        id: loot

        x: root.width / 2
        y: 590
        delegate: FlyingIcon {}
    }

    EffectPool {
        id: textHolder

        x: root.width / 2
        y: 680
        delegate: DefeatedTextTemplate {}
    }

    Connections {
        function onBannerCreated(banner: DefeatedText) {
            textHolder.take().play(banner);
        }

        function onDropped(meat: bool) {
            const rest = Qt.point(Math.floor(Math.random() * 400) - 200, 50 + Math.floor(Math.random() * 50));
            const counter = meat ? root.spawner.meatTarget : root.spawner.coinTarget;
            loot.take().play(meat ? "icons/meat" : "icons/dollar", Qt.point(0, -80), rest, counter as Item);
        }

        target: root.holder
    }
}
