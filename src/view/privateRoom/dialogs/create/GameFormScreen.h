#pragma once

#include "privateRoom/FormFailure.h"
#include "privateRoom/GameCreationRules.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/RoomScreen.h"

#include <QHash>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <variant>

namespace felt {

class ServerConnection;

// What the forms that add a game or a jackpot to one room share: the room they
// belong to, the texts and prompts of their inputs as typed, showing a failed
// check as an alert or as the field's error (which stays until replaced), the
// opening (its query, or the inputs at once) and one create at a time, whose
// answer alone ends the wait.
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

    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    void setup(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName);
    QString groupName() const override;
    // The query of a form that asks one, in its loading look; else the inputs.
    void creationComplete() override;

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
    // A form's screen configuration: its view, tag and the room type's group,
    // login required, and `setup` run on the new form.
    template <class Form, class Setup>
    static ScreenConfigPtr formConfig(const QString& view, const QString& tag, int roomTypeID, Setup setup)
    {
        return std::make_shared<ScreenConfig>(view, tag, ScreenConfigGroupNames::getRoomTypeID(roomTypeID), true,
            [setup](QQuickItem* screen) {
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
    // Whether the form asks a query as it opens, and the query on a logged-in connection.
    virtual bool asksOnOpening() const { return false; }
    virtual void sendQuery(ServerConnection*) {}
    // The query's answer for this form (as `accepts` says): `apply` runs, and
    // the inputs show unless a create is out.
    template <class R>
    void bindQueryReply(const QString& event, std::function<bool(const R&)> accepts, std::function<void(const R&)> apply)
    {
        bindTyped<std::shared_ptr<R>>(event, [this, accepts = std::move(accepts), apply = std::move(apply)](
                                                 const std::shared_ptr<R>& r) {
            if (!r || !accepts(*r))
                return;
            apply(*r);
            if (!m_outstanding)
                setCurrentStateVesk(contentState());
        });
    }
    // The success of this form's create, by its room: its text shows and the form closes.
    template <class R>
    void bindCreated(const QString& event, const QString& key)
    {
        bindTyped<std::shared_ptr<R>>(event, [this, key](const std::shared_ptr<R>& r) {
            if (r && takeAnswer(r->roomID))
                created(key);
        });
    }

    // One create at a time: while one is out nothing is checked or sent. The
    // validator's first failure shows; else the request goes out on a connection
    // and the form waits in its loading look.
    template <class Request, class Validate, class Send>
    void submit(Validate validate, Send send)
    {
        if (m_outstanding)
            return;
        const auto result = validate();
        if (const auto* f = std::get_if<FormFailure>(&result)) {
            showFailure(*f);
            return;
        }
        if (ServerConnection* c = beginCreate())
            send(c, std::get<Request>(result));
    }
    // True for an answer about this room while this form's create is out; it ends the wait.
    bool takeAnswer(int roomID);
    // The create went through: its text is shown and the form closes.
    void created(const QString& key);
    // The create was refused: the inputs show again, with the server's text when it has one.
    void refused(const QString& message = QString());
    GameCreationRules::Prompts prompts() const { return m_prompts; }
    void showFailure(const FormFailure& failure);
    // Helps of the help icons: the text key and its title key.
    void help(const QString& textKey, const QString& titleKey);

    QString m_ipPort;
    int m_roomTypeID = 2;
    int m_roomID = -1;
    QString m_roomName;

private:
    // The connection a create goes out on, the form then waiting in its loading
    // look; none without one (the network-error dialog shows).
    ServerConnection* beginCreate();

    // A create is out and no answer has come: the form waits in its loading look.
    bool m_outstanding = false;
    QHash<QString, QString> m_texts;
    GameCreationRules::Prompts m_prompts;
    QVariantMap m_errors;
    QString m_fieldInError;
};

} // namespace felt
