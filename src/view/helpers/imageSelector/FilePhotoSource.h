#pragma once

#include "platform/photo/PhotoSource.h"

#include <QPointer>

namespace felt {

// The desktop's photo library: any picture file, chosen in a file dialog that
// opens in the pictures folder. Reading files needs no permission.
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

    // The modules the dialog's own implementation imports where the platform
    // has no native one; when one of them is missing, opening the dialog would
    // crash, so the browser reports that it can't be shown instead. Tests set
    // a module that does not exist.
    static QStringList& requiredImports();

private slots:
    void dialogAccepted();
    void dialogRejected();

private:
    QPointer<QObject> m_dialog;
};

} // namespace felt
