pragma ComponentBehavior: Bound
import QtQuick
import Corvana.App
import Corvana.Core
import Corvana.Dungeons
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

// What the window shows. Everything is laid out on a stage of 540 x 960 units, which is scaled to fit.
Rectangle {
    id: root

    required property Scene scene

    anchors.fill: parent
    color: Theme.backdrop

    Repeater {
        model: stage.x > 0 || stage.y > 0 ? 2 : 0

        StageMargin {
            required property int index

            around: stage
            far: index === 1
        }
    }
    Item {
        id: stage

        objectName: "stage"
        x: Math.round((root.width - width * scale) / 2)
        y: Math.round((root.height - height * scale) / 2)
        width: Theme.sceneWidth
        height: Theme.sceneHeight
        transformOrigin: Item.TopLeft
        scale: Math.min(root.width / width, root.height / height)
        clip: true
        // Endless animations run only while they are visible, and Qt goes on with them in a minimised window.
        visible: Window.visibility !== Window.Minimized
        onScaleChanged: root.scene.SetScale(scale)

        Item {
            objectName: "mainCanvas"
            anchors.fill: parent
            visible: !root.scene.camera.showsDungeon

            MainScreen {
                anchors.fill: parent
                scene: root.scene
                covered: mainLayers.covering || announcements.covering || root.scene.gameIntro.active
            }
            PanelLayers {
                id: mainLayers

                panels: root.scene.panels
                resources: root.scene.resources
                menuShown: root.scene.menu.backgroundShown

                MainBars {
                    anchors.fill: parent
                    scene: root.scene
                }
                // Above the bars, because its coins land on the top bar's counter.
                DefeatedHolderTemplate {
                    anchors.fill: parent
                    visible: !mainLayers.covering
                    holder: root.scene.defeated
                    spawner: root.scene.resources
                }
            }
            NewUnlockLayer {
                id: announcements

                anchors.fill: parent
                manager: root.scene.announcements
            }
            CurtainTemplate {
                curtain: root.scene.curtains.mainCurtain
            }
        }
        Item {
            objectName: "caveCanvas"
            anchors.fill: parent
            visible: root.scene.camera.showsDungeon

            Optional {
                active: root.scene.camera.showsDungeon

                CaveScreen {
                    width: stage.width
                    height: stage.height
                    map: root.scene.caveMap
                    fight: root.scene.caveFight
                    spawner: root.scene.resources
                    onMonsterTapped: root.scene.game.Click()
                }
            }
            PanelLayers {
                id: caveLayers

                panels: root.scene.panels
                resources: root.scene.resources
                dungeon: true
                topBarHeight: 0
                lowerMenuHeight: 0
            }
            CurtainTemplate {
                curtain: root.scene.curtains.caveCurtain
            }
        }
        // Above the panels, since a notice answers a click in one. Over them it takes the bottom edge of the screen,
        // below the tallest dialog, where neither a panel's title nor the player's name and counters lie.
        AnnouncementBars {
            readonly property bool overPanel: mainLayers.covering || caveLayers.covering

            messages: root.scene.globalMessages
            x: 10
            y: overPanel ? Theme.sceneHeight - height - 4 : root.scene.camera.showsDungeon ? Theme.topBarHeight - 20 : 804
            width: 520
            height: 38
        }
        // Where a panel's close button was, just after it closed: a double tap there must not reach what lay below.
        MouseArea {
            readonly property rect place: parent.mapFromItem(null, root.scene.panels.shutPlace)

            x: place.x
            y: place.y
            width: place.width
            height: place.height
            visible: width > 0
        }
        Optional {
            active: root.scene.gameIntro.active

            IntroScreen {
                width: stage.width
                height: stage.height
                intro: root.scene.gameIntro
            }
        }
        Optional {
            active: root.scene.splash.active

            SplashScreen {
                width: stage.width
                height: stage.height
                splash: root.scene.splash
            }
        }
        LoadingOverlay {
            anchors.fill: parent
            model: root.scene.loadingWheel
        }
        DeviceScreens {
            anchors.fill: parent
        }
    }
}
