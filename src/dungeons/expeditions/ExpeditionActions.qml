import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Dungeons

// What the player can do with the expedition now: unlock it, start it, speed it up or claim it.
ColumnLayout {
    id: root

    required property OpenExpeditionPanel panel
    readonly property bool away: !panel.locked && !panel.waiting

    component Choice: GameButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 66
    }

    Layout.fillHeight: false
    spacing: 8

    Heading {
        objectName: "offer"
        Layout.fillWidth: true
        Layout.preferredHeight: 34
        visible: !root.away
        phrase: root.panel.locked ? "OpenExpedition.Locked" : "OpenExpedition.Start"
        value: root.panel.duration
    }
    Bar {
        objectName: "journey"
        Layout.fillWidth: true
        Layout.leftMargin: 18
        implicitHeight: 34
        visible: root.away
        fill: root.panel.finished ? 1 : root.panel.journey.fill
        tone: root.panel.finished ? "green" : "gold"
        icon: "icons/compass"
        text: root.panel.timerText
    }
    RowLayout {
        objectName: "unlockUI"
        visible: root.panel.locked
        spacing: Theme.gap

        Choice {
            objectName: "unlockCash"
            phrase: "OpenExpedition.Unlock"
            price: root.panel.cashToUnlock
            priceIcon: "icons/dollar"
            onClicked: root.panel.HandleUnlockCash()
        }
        Choice {
            objectName: "unlockRubies"
            tone: "gold"
            phrase: "OpenExpedition.Unlock"
            price: root.panel.rubiesToUnlock
            priceIcon: "icons/rubby"
            onClicked: root.panel.HandleUnlockRubies()
        }
    }
    RowLayout {
        objectName: "startExpeditionObj"
        visible: !root.panel.locked && root.panel.waiting
        spacing: Theme.gap

        Choice {
            objectName: "startMeat"
            phrase: "UI.Start"
            price: root.panel.expeditionCost
            priceIcon: "icons/meat"
            onClicked: root.panel.StartExpeditionWithMeat()
        }
        Choice {
            objectName: "startRubies"
            tone: "gold"
            phrase: "UI.Start"
            price: root.panel.rubiesCost
            priceIcon: "icons/rubby"
            onClicked: root.panel.StartExpeditionWithRubies()
        }
    }
    RowLayout {
        objectName: "speedUp"
        visible: root.away && !root.panel.finished
        spacing: Theme.gap

        WatchAdButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 66
            phrase: "OpenExpedition.AdBoost"
            onClicked: root.panel.WatchAdForBoost()
        }
        Choice {
            objectName: "timeStones"
            visible: root.panel.hasTimeStones
            tone: "purple"
            icon: "icons/warpStone"
            phrase: "UI.Use"
            onClicked: root.panel.UseTimeStone()
        }
        Choice {
            objectName: "boost"
            tone: "gold"
            phrase: "OpenExpedition.SpeedUp"
            price: root.panel.boostCost
            priceIcon: "icons/rubby"
            onClicked: root.panel.BuyExpeditionBoost()
        }
    }
    Choice {
        objectName: "claim"
        visible: root.away && root.panel.finished
        icon: "icons/gift"
        phrase: "UI.Claim"
        onClicked: root.panel.ClaimRewards()
    }
}
