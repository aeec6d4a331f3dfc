#pragma once

#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace felt {

// Runs an alert's button actions; owned by the alert box. The box closes at
// the first triggered button, so each alert calls its callback at most once;
// dismissed (the back key), it closes and calls nothing.
class AlertRelay : public QObject {
    Q_OBJECT
public:
    AlertRelay(QQuickItem* box, QList<std::function<void()>> actions);
public slots:
    void onTriggered(int index);
    void onDismissed();

private:
    QList<std::function<void()>> m_actions;
    bool m_done = false;
};

// Alert boxes and the styled-label factory. Message and title are shown as
// given, as plain text; only the button captions are looked up.
class UIHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static UIHelper* create(QQmlEngine*, QJSEngine*) { return new UIHelper; }

    static QQuickItem* alert(const QString& message, const QString& title, bool isModal = true,
        bool isCentered = true);
    static QQuickItem* alert_YesNo(const QString& message, const QString& title, std::function<void(bool)> callback,
        bool isModal = true, bool isCentered = true);
    static QQuickItem* alert_YesNoCustomButtons(const QString& message, const QString& title,
        std::function<void(bool)> callback, const QString& yesLabel, const QString& noLabel, bool isModal = true,
        bool isCentered = true);
    static QQuickItem* labelHelper(const QString& text = QString(), const QString& font = QString(), double size = 12,
        quint32 color = 0x000000, bool bold = false, const QString& verticalAlign = QStringLiteral("center"),
        const QString& horizontalAlign = QStringLiteral("center"));

    Q_INVOKABLE QQuickItem* showAlert(const QString& message, const QString& title, bool isModal = true,
        bool isCentered = true) const
    {
        return alert(message, title, isModal, isCentered);
    }
    Q_INVOKABLE QQuickItem* showYesNo(const QString& message, const QString& title, const QJSValue& callback,
        bool isModal = true, bool isCentered = true) const;
    Q_INVOKABLE QQuickItem* showYesNoCustomButtons(const QString& message, const QString& title,
        const QJSValue& callback, const QString& yesLabel, const QString& noLabel, bool isModal = true,
        bool isCentered = true) const;

private:
    struct Button {
        QString label;
        std::function<void()> action;
    };
    static QQuickItem* showBox(const QString& message, const QString& title, const QList<Button>& buttons,
        bool isModal, bool isCentered);
};

} // namespace felt
