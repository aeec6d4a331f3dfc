#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The sound switch and the way to the language chooser. The sound takes
// effect at once and is saved on a logged-in game server when there is one.
class SettingsDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dialog MEMBER m_dialog NOTIFY changed)
    Q_PROPERTY(bool sound READ sound NOTIFY changed)
public:
    explicit SettingsDialog(QObject* parent = nullptr);

    bool sound() const;
    Q_INVOKABLE void soundChanged(bool on);
    Q_INVOKABLE void updateLanguage();
    Q_INVOKABLE void ok();

signals:
    void changed();

private:
    void remove();
    QPointer<QQuickItem> m_dialog;
};

} // namespace felt
