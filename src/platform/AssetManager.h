#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace felt {

// Loads folders of named assets (textures and sounds) and hands them out by
// name: the name of an asset is its file name without the extension. Folders
// are loaded in the order they were queued; a later folder's asset of the same
// name replaces an earlier one. A name no folder provides gives an empty URL.
class AssetManager : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(double ratio)>;

    explicit AssetManager(bool verbose = false, QObject* parent = nullptr);

    void enqueue(const QString& folder);
    QStringList queuedFolders() const { return m_folders; }

    // Loads the queue a few files per event-loop turn and reports the loaded
    // ratio after each step; the last report is exactly 1. A folder or file
    // that cannot be read is skipped without a report. An empty queue reports
    // 1 at once, before this returns.
    void loadQueue(Progress onProgress);
    bool isLoaded() const { return m_loaded; }

    QUrl getTexture(const QString& name) const;
    // The file behind a loaded texture, as QFile opens it (":/..." for an
    // embedded one); empty for a name no folder gave.
    QString textureFile(const QString& name) const;
    QUrl getSound(const QString& name) const;
    bool has(const QString& name) const { return m_textures.contains(name) || m_sounds.contains(name); }
    QStringList textureNames() const { return m_textures.keys(); }

private:
    void step();

    bool m_verbose;
    QStringList m_folders;
    QStringList m_pending;
    qsizetype m_total = 0;
    QHash<QString, QUrl> m_textures;
    QHash<QString, QUrl> m_sounds;
    Progress m_progress;
    bool m_loaded = false;
};

} // namespace felt
