#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <functional>

namespace felt {

// What opens one table screen: its QML type, identity and the six values its
// view() gets right after creation.
struct TableScreenSpec {
    QString className;
    QString tag;
    QString groupName;
    bool isLoginRequired = false;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 gameTypeID = 0;
    qint32 gameTourneyID = -1;
    qint32 tableID = -1;
    QString tableName;
};

// The screen services the table routing needs from the application shell: the
// screen manager, alerts and pop-ups. The shell implements it over its screen
// manager; tests record the calls.
class TableScreenHost {
public:
    virtual ~TableScreenHost() = default;

    virtual void openTableScreen(const TableScreenSpec& spec, bool reuse) = 0;
    // Closes a screen by tag without showing another in its place.
    virtual void closeScreen(const QString& tag, const QString& group) = 0;
    // Shows the newest screen of the groups, else opens the fallback screen
    // ("LobbyScreen" or "PRsLeaguesScreen").
    virtual void openGroup(const QStringList& groups, const QString& fallbackScreen) = 0;
    virtual void openLobbyScreen() = 0;
    virtual int tableScreenCount() const = 0;
    virtual bool isTableTopView() const = 0;
    virtual bool isTableExists(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const = 0;

    virtual void alert(const QString& message, const QString& title) = 0;
    virtual void alertYesNo(const QString& message, const QString& title, std::function<void(bool)> callback) = 0;
    // Creates the dialog, calls its setup with the arguments and adds it as a
    // modal, centred pop-up.
    virtual void showDialog(const QString& className, const QVariantList& setupArgs) = 0;
};

} // namespace felt
