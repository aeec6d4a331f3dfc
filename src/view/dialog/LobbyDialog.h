#pragma once

#include "view/dialog/PopupLogic.h"

namespace felt {

// One server or admin message in a modal pop-up sized to the text, with an OK button.
class LobbyDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int popupWidth READ popupWidth NOTIFY messageChanged)
    Q_PROPERTY(int popupHeight READ popupHeight NOTIFY messageChanged)
public:
    explicit LobbyDialog(QObject* parent = nullptr)
        : PopupLogic(parent)
    {
    }
    // A new pop-up with the text, every time.
    static QQuickItem* pop(const QString& message);
    void setup(const QString& message);
    QString message() const { return m_message; }
    int popupWidth() const { return m_width; }
    int popupHeight() const { return m_height; }

signals:
    void messageChanged();

private:
    QString m_message;
    int m_width = 250;
    int m_height = 150;
};

} // namespace felt
