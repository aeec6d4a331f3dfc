#pragma once

#include "view/table/chat/ChatExtra.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace felt {

// The expanded chat of one table: shows the box's long list (chosen once, when
// it opens) and sends the player's own lines on the table's connection.
class ChatLineListModel;

class ChatExtraExpandedDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* lineModel READ lineModel CONSTANT)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
public:
    // What a send did.
    enum SendResult { Sent, Refused, NoConnection };
    Q_ENUM(SendResult)

    explicit ChatExtraExpandedDialog(QObject* parent = nullptr);

    void setup(int gameTypeID, int gameTourneyID, int tableID, const QString& IP_Port, bool isLoggedIn,
        ChatExtra* box, bool playersOnly);
    // Opens on a box: its identity and the long list its dealer-chat flag picks.
    Q_INVOKABLE void setupFromBox(felt::ChatExtra* box);

    // The long list shown, as rows; the view shows it through lineModel, which
    // follows it as the box's lines are flushed.
    QVariantList lines() const;
    QAbstractItemModel* lineModel() const;
    QString errorText() const { return m_error; }

    // Empty text or the input's prompt is refused with an error and nothing is
    // sent; without a logged-in connection the guard's dialog shows and
    // nothing is sent. On Sent the caller empties the input.
    Q_INVOKABLE int send(const QString& text, const QString& prompt = {});

    int gameTypeID() const { return m_gameTypeID; }
    int gameTourneyID() const { return m_gameTourneyID; }
    int tableID() const { return m_tableID; }
    bool isLoggedIn() const { return m_isLoggedIn; }

signals:
    void linesChanged();
    void errorTextChanged();
    // A new line at any table: the open dialog scrolls to its end.
    void scrollToEndRequested();

private:
    void setError(const QString& e);
    void follow();

    int m_gameTypeID = -1;
    int m_gameTourneyID = -1;
    int m_tableID = -1;
    QString m_IP_Port;
    bool m_isLoggedIn = false;
    QPointer<ChatExtra> m_box;
    bool m_playersOnly = true;
    QString m_error;
    ChatLineListModel* m_lineModel;
};

} // namespace felt
