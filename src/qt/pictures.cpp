#include "qt/pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

#include "platform/files.h"

namespace qtfront {

std::optional<std::string> QtPictures::load(const platform::Files& files, const std::string& name, std::error_code* why) {
    if (name.empty()) return std::nullopt;
    // Read as every file of the game is, so that a read the disk fails is told as one.
    const auto bytes = files.read(name, why);
    if (!bytes) return std::nullopt;
    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (reader.read().isNull()) return std::nullopt;
    return QFileInfo(QString::fromStdString(files.path(name).string())).absoluteFilePath().toStdString();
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
