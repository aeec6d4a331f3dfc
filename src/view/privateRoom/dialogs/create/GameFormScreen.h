#pragma once

#include "privateRoom/FormFailure.h"
#include "privateRoom/GameCreationRules.h"
#include "view/privateRoom/RoomScreen.h"

#include <QHash>
#include <QVariantMap>

namespace felt {

// What the forms that add a game or a jackpot to one room share: the room they
// belong to, the texts and prompts of their inputs as typed, and showing a
// failed check as an alert or as the field's error, which stays until replaced.
class GameFormScreen : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(QString IP_PORT READ ipPort NOTIFY setupChanged)
    Q_PROPERTY(bool isLeague READ isLeague NOTIFY setupChanged)
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
public:
    using RoomScreen::RoomScreen;

    void setup(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName);
    QString groupName() const override;

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }
    QString ipPort() const { return m_ipPort; }
    bool isLeague() const;
    QVariantMap errors() const { return m_errors; }
    QString fieldInError() const { return m_fieldInError; }
    bool isOutstanding() const { return m_outstanding; }

    // The view writes each input's text (and its prompt) here as it changes.
    Q_INVOKABLE void setText(const QString& field, const QString& text);
    Q_INVOKABLE void setPrompt(const QString& field, const QString& prompt);
    QString text(const QString& field) const { return m_texts.value(field); }

signals:
    void setupChanged();
    void errorsChanged();
    // The form scrolls to the field's group in 0.5 s and gives the field the focus.
    void focusField(const QString& field);

protected:
    GameCreationRules::Prompts prompts() const { return m_prompts; }
    void showFailure(const FormFailure& failure);
    // Helps of the help icons: the text key and its title key.
    void help(const QString& textKey, const QString& titleKey);

    QString m_ipPort;
    int m_roomTypeID = 2;
    int m_roomID = -1;
    QString m_roomName;
    // A create is out and no answer has come: the form waits in its loading look.
    bool m_outstanding = false;

private:
    QHash<QString, QString> m_texts;
    GameCreationRules::Prompts m_prompts;
    QVariantMap m_errors;
    QString m_fieldInError;
};

} // namespace felt
