/*
 * Lets the player pick a picture file through the app's own dialog and reads the chosen file. The
 * outcome of browse arrives as one of the signals selected, cancelled or browseFailed. m_dialog
 * marks the dialog whose result still counts, so a choice clears it before the pop-up is removed,
 * and that removal is then not taken for a cancel. Loading is a separate step, called with the
 * chosen path.
 */
#include "view/helpers/imageSelector/FilePhotoSource.h"

#include "view/helpers/PopupManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace felt {

Q_LOGGING_CATEGORY(lcPhoto, "felt.photo", QtWarningMsg)

QStringList& FilePhotoSource::requiredImports()
{
    static QStringList modules { QStringLiteral("Qt.labs.folderlistmodel") };
    return modules;
}

namespace {

// Compiles a tiny component per module, so a missing module shows up as a component error before
// the real dialog is built. Stops at the first that fails.
bool importsLoad(QQmlEngine* engine)
{
    for (const QString& module : FilePhotoSource::requiredImports()) {
        QQmlComponent probe(engine);
        probe.setData(QStringLiteral("import QtQml\nimport %1\nQtObject {}\n").arg(module).toUtf8(), QUrl());
        if (probe.isError()) {
            qCDebug(lcPhoto) << "the file dialog can't be shown:" << probe.errorString();
            return false;
        }
    }
    return true;
}

} // namespace

QString FilePhotoSource::startFolder()
{
    // A pictures folder that was never made would leave the dialog in the process's own folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void FilePhotoSource::browse()
{
    QQuickItem* layer = PopupManager::instance()->layer();
    QQmlEngine* engine = layer ? qmlEngine(layer) : nullptr;
    // The early outcomes are sent through a zero timer, so they reach the caller after browse has
    // returned, as a real dialog's would.
    if (!engine) {
        // Nowhere to show a dialog: as if the player closed it.
        QTimer::singleShot(0, this, &FilePhotoSource::cancelled);
        return;
    }
    if (!importsLoad(engine)) {
        QTimer::singleShot(0, this, &FilePhotoSource::browseFailed);
        return;
    }
    if (m_dialog)
        PopupManager::instance()->removePopUp(m_dialog);
    QQuickItem* dialog = PopupManager::instance()->pop(QStringLiteral("PictureFileDialogView"),
        { { QStringLiteral("folder"), QUrl::fromLocalFile(startFolder()) } });
    if (!dialog) {
        QTimer::singleShot(0, this, &FilePhotoSource::cancelled);
        return;
    }
    m_dialog = dialog;
    connect(dialog, SIGNAL(chosen(QString)), this, SLOT(dialogChose(QString)));
    // Closed (its X, the back key, a screen change): nothing was chosen.
    connect(PopupManager::instance(), &PopupManager::popUpRemoved, dialog, [self = QPointer(this), dialog](QQuickItem* item) {
        // The connection lives as long as the dialog, which can outlast this object, hence the
        // guarded pointer. Other pop-ups closing are ignored.
        if (self && item == dialog && self->m_dialog == dialog) {
            self->m_dialog = nullptr;
            emit self->cancelled();
        }
    });
}

void FilePhotoSource::dialogChose(const QString& path)
{
    QQuickItem* dialog = m_dialog;
    m_dialog = nullptr;
    PopupManager::instance()->removePopUp(dialog);
    emit selected(path);
}

PhotoSource::LoadResult FilePhotoSource::load(const QString& item)
{
    QFile file(item);
    // A file of exactly the limit is still read. One that is too large or can't be opened gives
    // empty bytes.
    if (file.size() > MAX_FILE_BYTES || !file.open(QIODevice::ReadOnly))
        return {true, {}};
    return {true, file.readAll()};
}

} // namespace felt
