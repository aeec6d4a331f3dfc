#include "view/helpers/imageSelector/FilePhotoSource.h"

#include "view/helpers/PopupManager.h"

#include <QFile>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>
#include <QQuickWindow>
#include <QUrl>

namespace felt {

Q_LOGGING_CATEGORY(lcPhoto, "felt.photo", QtWarningMsg)

QStringList& FilePhotoSource::requiredImports()
{
    static QStringList modules { QStringLiteral("Qt.labs.folderlistmodel") };
    return modules;
}

namespace {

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

void FilePhotoSource::browse()
{
    QQuickItem* layer = PopupManager::instance()->layer();
    QQmlEngine* engine = layer ? qmlEngine(layer) : nullptr;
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
        m_dialog->deleteLater();
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Dialogs\n"
                                        "FileDialog { title: \"\"; fileMode: FileDialog.OpenFile\n"
                                        "  nameFilters: [\"Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp)\"] }\n"),
        QUrl());
    // A dialog with no window of its own to sit on is never shown.
    QObject* dialog = component.createWithInitialProperties(
        {{QStringLiteral("currentFolder"),
             QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))},
            {QStringLiteral("parentWindow"), QVariant::fromValue(static_cast<QWindow*>(layer->window()))}});
    if (!dialog) {
        QTimer::singleShot(0, this, &FilePhotoSource::cancelled);
        return;
    }
    dialog->setParent(this);
    m_dialog = dialog;
    connect(dialog, SIGNAL(accepted()), this, SLOT(dialogAccepted()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(dialogRejected()));
    QMetaObject::invokeMethod(dialog, "open");
}

void FilePhotoSource::dialogAccepted()
{
    const QUrl file = m_dialog ? m_dialog->property("selectedFile").toUrl() : QUrl();
    if (m_dialog)
        m_dialog->deleteLater();
    emit selected(file.isLocalFile() ? file.toLocalFile() : QString());
}

void FilePhotoSource::dialogRejected()
{
    if (m_dialog)
        m_dialog->deleteLater();
    emit cancelled();
}

PhotoSource::LoadResult FilePhotoSource::load(const QString& item)
{
    QFile file(item);
    if (file.size() > MAX_FILE_BYTES || !file.open(QIODevice::ReadOnly))
        return {true, {}};
    return {true, file.readAll()};
}

} // namespace felt
