/*
 * Indexes the files of the queued folders by name, without opening them, and answers lookups with
 * URLs. loadQueue lists all files at once, then step moves them into the texture or sound table in
 * batches, re-arming itself through the event loop until none are left. Lookups made before that
 * see just the part indexed so far.
 */
#include "platform/AssetManager.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>

namespace felt {

namespace {
const QStringList kSoundSuffixes{QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg")};

QUrl urlFor(const QString& path)
{
    // Embedded resources need the qrc scheme: ":/a/b.png" becomes "qrc:/a/b.png".
    if (path.startsWith(QLatin1String(":/")))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}
} // namespace

AssetManager::AssetManager(bool verbose, QObject* parent)
    : QObject(parent)
    , m_verbose(verbose)
{
}

void AssetManager::enqueue(const QString& folder)
{
    m_folders.append(folder);
}

void AssetManager::loadQueue(Progress onProgress)
{
    m_progress = std::move(onProgress);
    m_pending.clear();
    for (const QString& folder : std::as_const(m_folders)) {
        QDirIterator it(folder, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files.append(it.next());
        // QDirIterator promises no order; sorting makes the winner among equal names within a
        // folder predictable.
        files.sort();
        if (m_verbose)
            qDebug() << "AssetManager:" << folder << files.size() << "files";
        m_pending.append(files);
    }
    m_total = m_pending.size();
    // Nothing to index: done now, and the start goes on without a frame of splash.
    if (m_pending.isEmpty()) {
        step();
        return;
    }
    QTimer::singleShot(0, this, &AssetManager::step);
}

void AssetManager::step()
{
    constexpr int kBatch = 16;
    for (int i = 0; i < kBatch && !m_pending.isEmpty(); ++i) {
        const QString path = m_pending.takeFirst();
        const QFileInfo info(path);
        // Cuts the last extension only: "card.back.png" is stored as "card.back". A file such as
        // ".hidden" has an empty base name and is skipped.
        const QString name = info.completeBaseName();
        if (name.isEmpty())
            continue;
        // Whatever is not a known sound suffix counts as a texture.
        if (kSoundSuffixes.contains(info.suffix().toLower()))
            m_sounds.insert(name, urlFor(path));
        else
            m_textures.insert(name, urlFor(path));
    }
    if (m_pending.isEmpty()) {
        // Set before the last report, so the callback already finds isLoaded() true.
        m_loaded = true;
        if (m_progress)
            m_progress(1.0);
        return;
    }
    // With 40 files the reports are 16/40 = 0.4, then 0.8, then the final 1.0 above.
    if (m_progress)
        m_progress(double(m_total - m_pending.size()) / double(m_total));
    QTimer::singleShot(0, this, &AssetManager::step);
}

QUrl AssetManager::getTexture(const QString& name) const
{
    return m_textures.value(name);
}

QString AssetManager::textureFile(const QString& name) const
{
    const QUrl url = m_textures.value(name);
    // The URL path keeps its leading slash, so ':' in front gives back the form QFile opens.
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QUrl AssetManager::getSound(const QString& name) const
{
    return m_sounds.value(name);
}

} // namespace felt
