#pragma once

#include "events/EventListener.h"
#include "util/URLRequestHelper.h"

#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

struct Picture;

// The round avatar of the account screen: shows the stored picture or the
// default one, picks, crops and previews a new one, uploads it (JPEG, Base64)
// or deletes the stored one on the web service, and tells the game servers.
// A web answer that arrives after the widget has gone is skipped.
class AvatarManagementWidget : public QObject, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    // The stored picture's address; "" while the default or a preview shows.
    Q_PROPERTY(QString avatarImageLoaderSource READ avatarImageLoaderSource NOTIFY changed)
    Q_PROPERTY(QImage preview READ preview NOTIFY changed)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY changed)
    Q_PROPERTY(bool isAddIconVisible READ isAddIconVisible NOTIFY changed)
    Q_PROPERTY(bool isSaveButton READ isSaveButton NOTIFY changed)
    Q_PROPERTY(bool isResetButton READ isResetButton NOTIFY changed)
    Q_PROPERTY(bool isDefaultAvatar READ isDefaultAvatar NOTIFY changed)
    Q_PROPERTY(QString currentStateVesk READ currentStateVesk WRITE setCurrentStateVesk NOTIFY changed)
public:
    static constexpr int FINAL_WIDTH = 296;
    static constexpr int JPEG_QUALITY = 85;

    explicit AvatarManagementWidget(QObject* parent = nullptr);
    ~AvatarManagementWidget() override;

    // The pre-scale factor of a picked bitmap.
    static double preScaleFactor(int width, int height);
    // The cut-out scaled to the final width, smoothed, as an opaque bitmap.
    static QImage prepare(const QImage& cutOut);
    // "IMG" + year, month 0-11, weekday 0-6 (Sunday 0), hour, minute, second.
    static QString tempFileName(const QDateTime& local);
    // The picked file's own name, else "FileName" + milliseconds + ".jpg".
    static QString fileNameFor(const QString& file, qint64 nowMs);
    static QByteArray jpeg(const QImage& image);
    static URLRequestHelper::Variables uploadForm(const QString& username, const QString& password,
        const QImage& prepared, const QString& fileName, const QDateTime& local);
    static URLRequestHelper::Variables deleteForm(const QString& username, const QString& password);

    QString avatarImageLoaderSource() const { return m_address; }
    QImage preview() const { return m_preview; }
    bool hasPreview() const { return !m_preview.isNull(); }
    bool isAddIconVisible() const { return m_isAddIconVisible; }
    bool isSaveButton() const { return m_isSaveButton; }
    bool isResetButton() const { return m_isResetButton && m_state == QLatin1String("loaded"); }
    bool isDefaultAvatar() const { return m_isDefaultAvatar; }
    QString currentStateVesk() const { return m_state; }
    void setCurrentStateVesk(const QString& s);
    QImage finalResizedBitmapData() const { return m_final; }
    QString fileName() const { return m_fileName; }

    // An address from an account reply; none or "" (or one that may not be
    // loaded) shows the default avatar.
    Q_INVOKABLE void setAvatar(const QString& address);
    // A prepared picture shown as the preview.
    void setAvatarTexture(const QImage& picture);

    Q_INVOKABLE void pick();
    void picked(const QString& code, const Picture& picture, const QString& file);
    void cropped(const QImage& cutOut);
    Q_INVOKABLE void save();
    Q_INVOKABLE void reset();
    void deleteConfirmed();
    void answered(const QJsonObject& reply);
    void answeredWithoutObject();
    void transportFailed();
    Q_INVOKABLE void load();

signals:
    void changed();

private:
    void send(const URLRequestHelper::Variables& form);
    void anyAnswer();
    QString m_address;
    QImage m_preview;
    QImage m_final;
    QString m_fileName;
    bool m_isAddIconVisible = true;
    bool m_isSaveButton = false;
    bool m_isResetButton = false;
    bool m_isDefaultAvatar = false;
    QString m_state = QStringLiteral("loaded");
};

} // namespace felt
