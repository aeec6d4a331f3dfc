#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace felt {

// A plain message pop-up: the text in a scrolling area, an optional OK button
// and an optional close after durationSeconds (0 or less: never). Disposal
// stops the timer, so a dialog closed by OK is never closed again by it.
class TableDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isShowOkButton MEMBER isShowOkButton NOTIFY changed)
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(int durationSeconds MEMBER durationSeconds NOTIFY changed)
public:
    explicit TableDialog(QObject* parent = nullptr);
    ~TableDialog() override;

    // Creates the dialog, sets it up and shows it as a modal, centred pop-up.
    static QQuickItem* pop(bool isShowOkButton, const QString& text, int durationSeconds);

    void setup(bool isShowOkButton, const QString& text, int durationSeconds);
    Q_INVOKABLE void okButton_clickHandler() { close(); }
    // Removes the pop-up and disposes it.
    void close();
    void dispose();
    bool isTimerRunning() const { return m_closeTimer != 0; }

    bool isShowOkButton = true;
    QString text;
    int durationSeconds = 0;

signals:
    void changed();

private:
    int m_closeTimer = 0;
    bool m_disposed = false;
};

} // namespace felt
