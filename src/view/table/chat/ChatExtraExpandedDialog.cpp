/*
 * Shows one table's long chat list and sends the player's text. setup() ties the dialog to a box,
 * and each flush of that box then updates the line model through follow(). send() works apart from
 * this: it checks the text, then the login, then the table's connection, and adds no line to the
 * lists itself.
 */
#include "view/table/chat/ChatExtraExpandedDialog.h"

#include "controllers/TableController.h"
#include "controllers/TableControllerFactory.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/helpers/Texts.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/table/chat/ChatLineListModel.h"

namespace felt {

ChatExtraExpandedDialog::ChatExtraExpandedDialog(QObject* parent)
    : QObject(parent)
    , m_lineModel(new ChatLineListModel(this))
{
    connect(ChatBroadcast::instance(), &ChatBroadcast::chatLine, this,
        &ChatExtraExpandedDialog::scrollToEndRequested);
}

void ChatExtraExpandedDialog::setup(int g, int t, int b, const QString& IP_Port, bool isLoggedIn, ChatExtra* box,
    bool playersOnly)
{
    // Without this the former box would go on calling follow(), and opening twice on the same box
    // would connect it twice.
    if (m_box)
        disconnect(m_box, nullptr, this, nullptr);
    m_gameTypeID = g;
    m_gameTourneyID = t;
    m_tableID = b;
    m_IP_Port = IP_Port;
    m_isLoggedIn = isLoggedIn;
    m_box = box;
    m_playersOnly = playersOnly;
    if (box)
        connect(box, &ChatExtra::flushed, this, &ChatExtraExpandedDialog::follow);
    // Fills the rows now, since a quiet box may not flush for a long time.
    follow();
}

void ChatExtraExpandedDialog::follow()
{
    m_lineModel->follow(!m_box ? QList<ChatExtra::Line>()
            : m_playersOnly    ? m_box->longListCollection_playerOnly()
                               : m_box->longListCollection_all());
    emit linesChanged();
}

QAbstractItemModel* ChatExtraExpandedDialog::lineModel() const
{
    return m_lineModel;
}

void ChatExtraExpandedDialog::setupFromBox(ChatExtra* box)
{
    if (!box)
        return;
    // The flag is negated: a box with dealer chat off opens the list of player lines.
    setup(box->gameTypeID(), box->gameTourneyID(), box->tableID(), box->IP_Port(), box->isLoggedIn(), box,
        !box->isDealerChat());
}

QVariantList ChatExtraExpandedDialog::lines() const
{
    // m_box is a QPointer, so it reads null once the box is destroyed and the result is then
    // empty.
    if (!m_box)
        return {};
    return ChatExtra::rows(m_playersOnly ? m_box->longListCollection_playerOnly() : m_box->longListCollection_all());
}

void ChatExtraExpandedDialog::setError(const QString& e)
{
    // A second refusal in a row sets the same text and emits nothing.
    if (e == m_error)
        return;
    m_error = e;
    emit errorTextChanged();
}

int ChatExtraExpandedDialog::send(const QString& text, const QString& prompt)
{
    if (text.isEmpty() || (!prompt.isEmpty() && text == prompt)) {
        setError(Texts::loc(QStringLiteral("ChatIsRequired")));
        return Refused;
    }
    // Accepted text clears the old error, even if a connection check below then stops the send.
    setError({});
    // The guard shows the network-error or login dialog itself.
    if (!NetworkHelper::loggedInConnection())
        return NoConnection;
    // The line goes to the table's own server with that connection's player id.
    const auto controller = TableControllerFactory::getController(m_gameTypeID, m_gameTourneyID, m_tableID);
    ServerConnection* c = controller ? controller->getServerConnection() : nullptr;
    // The guard above is only tested for a result. The table's own connection can be missing or
    // down while that one is fine, so it gets its own check and the error dialog is shown from
    // here.
    if (!c || !c->isConnected) {
        NetworkHelper::showNetworkError();
        return NoConnection;
    }
    MessageDispatcher::chat(c->nio, c->playerID, m_gameTypeID, m_gameTourneyID, m_tableID, text);
    return Sent;
}

} // namespace felt
