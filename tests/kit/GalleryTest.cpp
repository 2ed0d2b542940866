/*
 * Shows the gallery's QML pages one by one at two scales and saves a picture of each, failing when
 * a picture is missing.
 */
#include "kit/KitTest.h"
#include "platform/Pictures.h"

#include <QDir>

namespace corvana {

using Gallery = KitTest;

TEST_F(Gallery, EveryPageShowsWithoutAWarningOrAMissingPicture)
{
    Pictures::OnMissing().Add(&owner, [](const QString& name) { ADD_FAILURE() << qPrintable(name); });
    const QFileInfoList pages = QDir(TESTS_DIR "/kit/gallery").entryInfoList({"*.qml"});
    // With no pages the loop would check nothing and the test would pass.
    ASSERT_FALSE(pages.isEmpty());
    for (const QFileInfo& page : pages) {
        QQuickItem* root = ShowFile(page.filePath());
        // Growing from the top left corner keeps the enlarged page inside the window, which grows
        // by the same factor.
        root->setTransformOrigin(QQuickItem::TopLeft);
        for (const auto& [scale, suffix] : {std::pair{1.0, ""}, {1.5, "-large"}}) {
            root->setScale(scale);
            Kit::SetScale(scale);
            window.resize(QSize(540, 960) * scale);
            Wait(0.2);
            window.grabWindow().save(QString(SCREENS_DIR "/kit-%1%2.png").arg(page.baseName().toLower(), suffix));
        }
    }
}

} // namespace corvana
