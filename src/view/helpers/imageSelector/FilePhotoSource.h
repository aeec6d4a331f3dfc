#pragma once

#include "platform/photo/PhotoSource.h"

#include <QPointer>
#include <QQuickItem>

namespace felt {

// The desktop's photo library: any picture file, chosen in the app's own file
// dialog, which opens in the pictures folder. Reading files needs no permission.
class FilePhotoSource : public PhotoSource {
    Q_OBJECT
public:
    // Larger files are not read at all.
    static constexpr qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;

    using PhotoSource::PhotoSource;

    bool canBrowse() const override { return true; }
    Permission permission() const override { return Permission::Granted; }
    bool requestPermission() override { return false; }
    void browse() override;
    LoadResult load(const QString& item) override;

    // The modules the dialog imports; when one of them is missing the browser
    // reports that it can't be shown. Tests set a module that does not exist.
    static QStringList& requiredImports();
    // Where the dialog opens: the pictures folder, or home where there is none.
    static QString startFolder();

private slots:
    void dialogChose(const QString& path);

private:
    QPointer<QQuickItem> m_dialog;
};

} // namespace felt
