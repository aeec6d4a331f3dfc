/*
 * Declares the logic object that a QML invite dialog binds to. The view reads the room, the page
 * of invitees and the code text as properties and calls the invokable methods on taps. Three
 * property signals group what changes together: the room data, the page with its buttons, and the
 * typed code. The error of the code field travels apart from these, as a signal that carries its
 * text.
 */
#pragma once

#include "privateRoom/RoomRules.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

// Held only through shared_ptr here, so the declaration is enough; reading a row's fields needs
// the full type.
struct PrivateRoomPreviouslyInvitedPlayerModel;

// Inviting players into one room: by invite code after a lookup and a
// confirmation, or again from the pages of earlier invitees.
class PRInvite : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    Q_PROPERTY(QVariantList invites READ invites NOTIFY pageChanged)
    Q_PROPERTY(QString viewing READ viewing NOTIFY pageChanged)
    Q_PROPERTY(bool isPageLessButtonVisible READ isPageLessButtonVisible NOTIFY pageChanged)
    Q_PROPERTY(bool isPageMoreButtonVisible READ isPageMoreButtonVisible NOTIFY pageChanged)
    Q_PROPERTY(QString inviteCodeText READ inviteCodeText WRITE setInviteCodeText NOTIFY inviteCodeTextChanged)
public:
    explicit PRInvite(QObject* parent = nullptr);
    ~PRInvite() override;

    static QString getTag(int roomID);
    static QString getGroupName(int roomTypeID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort);
    // Tag and group follow the stored ids, so they match those of screenConfig() only once setup()
    // has run.
    QString tag() const override { return getTag(m_roomID); }
    QString groupName() const override { return getGroupName(m_roomTypeID); }

    void setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort);
    void creationComplete() override;
    void dispose() override;

    // Sends the lookup of the typed code; false (and an error on the field) when it is empty.
    Q_INVOKABLE bool inviteButton_triggeredHandler(const QString& prompt = QString());
    Q_INVOKABLE void showPreviouslyInvited();
    Q_INVOKABLE void showInviteByCode();
    Q_INVOKABLE void pageLess();
    Q_INVOKABLE void pageMore();
    Q_INVOKABLE void previouslyInvitedTapped(int row);
    Q_INVOKABLE void enterPlayerInviteCodeCallback();

    int roomID() const { return m_roomID; }
    QString title() const;
    QVariantList invites() const;
    QString viewing() const;
    // Both buttons need a page that has arrived as well as a page to go to; while a request is out
    // they stay hidden whatever m_page says.
    bool isPageLessButtonVisible() const { return m_pageShown && m_page.isPageLessButtonVisible(); }
    bool isPageMoreButtonVisible() const { return m_pageShown && m_page.isPageMoreButtonVisible(); }
    QString inviteCodeText() const { return m_code; }
    void setInviteCodeText(const QString& t);
    // Not a property: QML learns of a new error through codeErrorChanged.
    QString codeError() const { return m_codeError; }
    const RoomRules::InvitePage& page() const { return m_page; }

signals:
    void setupChanged();
    void pageChanged();
    void inviteCodeTextChanged();
    // The code field's error text (empty clears it).
    void codeErrorChanged(const QString& error);

protected:
    void initialize() override;

private:
    void load(const QString& target);
    void askToInvite(const QString& nickname, const QString& code);

    int m_roomTypeID = 0;
    // -1 until setup() names the room. Replies for other ids are ignored.
    int m_roomID = -1;
    QString m_roomName;
    QString m_ipPort;
    RoomRules::InvitePage m_page;
    bool m_pageShown = false;
    // The state to enter when the reply arrives; load() sets it before it switches to the loading
    // state.
    QString m_loadedCurrentState = QStringLiteral("loaded");
    // The current page only, with no null entries.
    QList<std::shared_ptr<PrivateRoomPreviouslyInvitedPlayerModel>> m_invites;
    QString m_code;
    QString m_codeError;
};

} // namespace felt
