#include "qt/pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

#include "platform/files.h"

namespace qtfront {

std::optional<std::string> QtPictures::load(const platform::Files& files, const std::string& name) {
    if (name.empty()) return std::nullopt;
    const QString path = QString::fromStdString(files.path(name).string());
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!QFileInfo(path).isFile() || reader.read().isNull()) return std::nullopt;
    return QFileInfo(path).absoluteFilePath().toStdString();
}

QPixmap cachedPixmap(const std::string& path) {
    // Qt's own cache goes with the application, so no pixmap outlives it.
    if (QPixmapCache::cacheLimit() < 64 * 1024) QPixmapCache::setCacheLimit(64 * 1024);
    const QString key = QStringLiteral("brawlhaven:") + QString::fromStdString(path);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    pm.load(QString::fromStdString(path));
    if (!pm.isNull()) QPixmapCache::insert(key, pm);
    return pm;
}

}  // namespace qtfront
