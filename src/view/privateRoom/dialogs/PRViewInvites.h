/*
 * Declares the screen behind the invitations view: the list, the selected invitation and the
 * invite code, offered to QML as read-only properties. The list and the code arrive in one reply
 * and share listChanged, while the selected_ properties share selectedChanged. QML calls the
 * invokable methods, and these change the state or send requests.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

// A forward declaration is enough here, since the header holds the type only through shared_ptr;
// code that reads its fields needs the full definition.
struct PrivateRoomInviteWRoomModel;

// The invitations the player received, each joined for gold or deleted, and the
// player's own invite code.
class PRViewInvites : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList invites READ invites NOTIFY listChanged)
    Q_PROPERTY(QString inviteCodeString READ inviteCodeString NOTIFY listChanged)
    Q_PROPERTY(QString selected_senderNickname READ selectedSender NOTIFY selectedChanged)
    Q_PROPERTY(QString selected_dateSentString READ selectedDate NOTIFY selectedChanged)
    Q_PROPERTY(QString selected_typeName READ selectedType NOTIFY selectedChanged)
    Q_PROPERTY(QString selected_roomName READ selectedRoom NOTIFY selectedChanged)
    Q_PROPERTY(QString selected_price READ selectedPrice NOTIFY selectedChanged)
public:
    explicit PRViewInvites(QObject* parent = nullptr);
    ~PRViewInvites() override;

    static QString getTag() { return QStringLiteral("PRViewInvites"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    void creationComplete() override;
    void dispose() override;

    Q_INVOKABLE void load();
    Q_INVOKABLE void rowTapped(int row);
    Q_INVOKABLE void showInviteCode();
    Q_INVOKABLE void backToList();
    Q_INVOKABLE void copyButton_triggeredHandler();
    Q_INVOKABLE void joinRoomButton_triggeredHandler();
    Q_INVOKABLE void deleteInviteButton_triggeredHandler();

    QVariantList invites() const;
    QString inviteCodeString() const { return m_inviteCode; }
    QString selectedSender() const;
    QString selectedDate() const;
    QString selectedType() const;
    QString selectedRoom() const;
    QString selectedPrice() const;
    int count() const { return int(m_invites.size()); }
    // The question the join button asks for the selected invitation.
    QString joinQuestion() const;

    // Where the copy button puts the code; the application's clipboard unless a test sets one.
    static void setClipboardWriter(std::function<void(const QString&)> writer);

signals:
    // Also sent when only the invite code differs, as inviteCodeString depends on it.
    void listChanged();
    void selectedChanged();

protected:
    void initialize() override;
    QStringList closeGroups() const override;

private:
    QList<std::shared_ptr<PrivateRoomInviteWRoomModel>> m_invites;
    // Null until the first tap, and set only in rowTapped. It shares ownership, so the detail
    // stays readable after a reload or a delete takes the invitation out of m_invites.
    std::shared_ptr<PrivateRoomInviteWRoomModel> m_selected;
    QString m_inviteCode;
    // True from an accept reply for a listed invitation until the next room view event.
    bool m_handOver = false;
};

} // namespace felt
