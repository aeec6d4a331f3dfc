#pragma once

#include "privateRoom/FormFailure.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantMap>

#include <memory>

namespace felt {

class ServerConnection;

// What the forms that create a game or a jackpot in one room share: the room
// they belong to, the opening (the form's query in its loading look, or its
// inputs at once), a failed check shown as an alert or as the field's error
// (which stays until replaced), and the help alerts.
class RoomFormScreen : public RoomScreen {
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

    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    void setup(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName);
    QString groupName() const override { return getGroupName(m_roomTypeID); }
    void creationComplete() override;

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    QString roomName() const { return m_roomName; }
    QString ipPort() const { return m_ipPort; }
    bool isLeague() const;
    QVariantMap errors() const { return m_errors; }
    QString fieldInError() const { return m_fieldInError; }

signals:
    void setupChanged();
    void errorsChanged();
    // The form scrolls to the field and gives it the focus.
    void focusField(const QString& field);

protected:
    // A form's screen configuration: its view, tag and the room type's group,
    // login required, and `setup` run on the new form.
    template <class Form, class Setup>
    static ScreenConfigPtr formConfig(const QString& view, const QString& tag, int roomTypeID, Setup setup)
    {
        return std::make_shared<ScreenConfig>(view, tag, getGroupName(roomTypeID), true, [setup](QQuickItem* screen) {
            if (auto* form = qobject_cast<Form*>(ScreenManager::logicOf(screen)))
                setup(form);
        });
    }
    // The configuration of a form set up with the room's address, type, id and name.
    template <class Form>
    static ScreenConfigPtr roomFormConfig(
        const QString& view, const QString& tag, const QString& ipPort, int roomTypeID, int roomID, const QString& roomName)
    {
        return formConfig<Form>(
            view, tag, roomTypeID, [=](Form* form) { form->setup(ipPort, roomTypeID, roomID, roomName); });
    }

    // The state that shows the inputs.
    virtual QString contentState() const { return QStringLiteral("loaded"); }
    // Whether the form asks a query as it opens, and that query on a logged-in connection.
    virtual bool asksOnOpening() const { return false; }
    virtual void sendQuery(ServerConnection*) {}

    void showFailure(const FormFailure& failure);
    void clearErrors();
    // Helps of the help icons: the text key and its title key.
    void help(const QString& textKey, const QString& titleKey);

    QString m_ipPort;
    int m_roomTypeID = 2;
    int m_roomID = -1;
    QString m_roomName;

private:
    QVariantMap m_errors;
    QString m_fieldInError;
};

} // namespace felt
