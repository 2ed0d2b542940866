import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property ViewSetting panel

    titlePhrase: "Setting.Title"
    icon: "icons/settings"

    Card {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            SettingButton {
                objectName: "language"
                icon: "icons/language"
                tone: "pink"
                phrase: "Setting.Language"
                detailPhrase: "Setting.LanguageDesc"
                onClicked: root.panel.Language()
            }
            SettingButton {
                objectName: "sound"
                icon: "icons/sound"
                tone: "purple"
                phrase: "Setting.Sound"
                detailPhrase: "Setting.SoundDesc"
                onClicked: root.panel.Setting()
            }
            SettingButton {
                objectName: "account"
                icon: "icons/link"
                tone: "teal"
                phrase: "Setting.Account"
                detailPhrase: "Setting.AccountDesc"
                onClicked: root.panel.ConnectAccounts()

                Badge {
                    objectName: "googleIsNew"
                    alert: root.panel.googleIsNew
                }
            }
            SettingButton {
                objectName: "giftCode"
                icon: "icons/gift"
                tone: "gold"
                phrase: "Setting.GiftCode"
                detailPhrase: "Setting.GiftCodeDesc"
                onClicked: root.panel.GiftCode()
            }
            SettingButton {
                objectName: "bug"
                icon: "icons/bug"
                tone: "green"
                phrase: "Setting.Bug"
                detailPhrase: "Setting.BugDesc"
                onClicked: root.panel.BugFeedback()
            }
            SettingButton {
                objectName: "deleteAccount"
                icon: "icons/trash"
                tone: "red"
                phrase: "Setting.Delete"
                detailPhrase: "Setting.DeleteDesc"
                onClicked: root.panel.DeleteAccound()
            }
        }
    }
}
