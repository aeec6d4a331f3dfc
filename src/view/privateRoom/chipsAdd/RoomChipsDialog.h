#pragma once

#include "view/dialog/PopupLogic.h"

#include <QQuickItem>

namespace felt {

class ServerConnection;

// A popup that moves room chips for one member: an amount checked by the room's
// one amount rule, one command, and closing once the server confirms a change for
// the room. While it waits it keeps its Cancel, and a refusal for its room (the
// room's return-from-loading notice, or a server dialog) brings the form back with
// the amount kept.
class RoomChipsDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(QString roomOrLeague READ roomOrLeague NOTIFY changed)
    Q_PROPERTY(bool isLeague READ isLeague NOTIFY changed)
    Q_PROPERTY(QString errorString READ errorString NOTIFY changed)
public:
    explicit RoomChipsDialog(QObject* parent = nullptr);
    ~RoomChipsDialog() override;

    void setup(int roomTypeID, int roomID, const QString& nickname, int addPlayerID);
    // Removes and disposes the popup 1/16 s later, so the Enter key that
    // confirmed it does not reach what lies below.
    Q_INVOKABLE void close() override;
    Q_INVOKABLE void cancel() { close(); }

    int roomTypeID() const { return m_roomTypeID; }
    int roomID() const { return m_roomID; }
    int addPlayerID() const { return m_addPlayerID; }
    QString nickname() const { return m_nickname; }
    QString roomOrLeague() const;
    bool isLeague() const { return m_roomTypeID == 3; }
    QString errorString() const { return m_error; }
    bool isClosing() const { return m_closing; }

signals:
    void changed();
    // The amount field takes the focus to show its error.
    void focusAmount();

protected:
    // The two amount checks; false (and the error shown) when one fails.
    bool checkAmount(const QString& text, const QString& prompt);
    // Sends on the logged-in connection and shows the loading look; without one
    // nothing is sent and the form stays.
    bool sendCommand();
    virtual void send(ServerConnection* c, double amount) = 0;
    virtual QString formState() const { return QStringLiteral("form"); }
    // A confirmed change for the room, once this popup has sent.
    void confirmed();
    void refused();

    int m_roomTypeID = 0;
    int m_roomID = -1;
    int m_addPlayerID = -1;
    QString m_nickname;
    QString m_error;
    double m_amount = 0;
    bool m_sent = false;
    bool m_closing = false;
};

// The host's one-step popup: amount and OK.
class PRAddChipsAsHostDialog : public RoomChipsDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRAddChipsAsHostDialog(QObject* parent = nullptr);
    Q_INVOKABLE void ok(const QString& text, const QString& prompt);
    // Whether a server dialog's text is one of the refusals of a chip command.
    static bool isChipCommandRefusal(const QString& text);

protected:
    void send(ServerConnection* c, double amount) override;
};

// The sub-hosts' two-step popup: amount and Confirm, then the confirming view and
// OK. A refusal brings the amount view back with the amount in it.
class PRAddChipsAsSubHostDialog : public RoomChipsDialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
public:
    explicit PRAddChipsAsSubHostDialog(QObject* parent = nullptr);
    Q_INVOKABLE void confirm(const QString& text, const QString& prompt);
    Q_INVOKABLE void back();
    Q_INVOKABLE void ok();
    QString confirmText() const;

protected:
    void send(ServerConnection* c, double amount) override;
    QString formState() const override { return QStringLiteral("addView"); }
};

// Opens the add-chips popup that fits the asking viewer's role, set up for the
// member and added modal and centred: the host's for role 0, the sub-hosts'
// for every other role.
QQuickItem* openAddChipsDialog(int roomTypeID, int roomID, const QString& nickname, int addPlayerID, int viewerRoleID);

// Creates a chips popup by its view name, sets it up and adds it modal and centred.
QQuickItem* popChipsDialog(const QString& viewName, int roomTypeID, int roomID, const QString& nickname, int addPlayerID);

} // namespace felt
