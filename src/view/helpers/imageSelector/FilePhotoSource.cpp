#include "view/helpers/imageSelector/FilePhotoSource.h"

#include "view/helpers/PopupManager.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace felt {

void FilePhotoSource::browse()
{
    QQuickItem* layer = PopupManager::instance()->layer();
    QQmlEngine* engine = layer ? qmlEngine(layer) : nullptr;
    if (!engine) {
        // Nowhere to show a dialog: as if the player closed it.
        QTimer::singleShot(0, this, &FilePhotoSource::cancelled);
        return;
    }
    if (m_dialog)
        m_dialog->deleteLater();
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Dialogs\n"
                                        "FileDialog { title: \"\"; fileMode: FileDialog.OpenFile\n"
                                        "  nameFilters: [\"Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp)\"] }\n"),
        QUrl());
    QObject* dialog = component.createWithInitialProperties(
        {{QStringLiteral("currentFolder"),
            QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))}});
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
