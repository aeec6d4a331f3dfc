/*
 * Builds a message pop-up: the text and the size worked out from its length are stored together,
 * then one signal announces all three to the view.
 */
#include "view/dialog/LobbyDialog.h"

#include "view/helpers/PopupManager.h"
#include "view/lobby/LobbyListRules.h"

namespace felt {

QQuickItem* LobbyDialog::pop(const QString& message)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("LobbyDialogView"));
    if (!item)
        return nullptr;
    if (auto* logic = qobject_cast<LobbyDialog*>(item->property("logic").value<QObject*>()))
        logic->setup(message);
    pm->addPopUp(item, true, true);
    return item;
}

void LobbyDialog::setup(const QString& message)
{
    m_message = message;
    // The size depends on the count of UTF-16 units in the message, not on its line breaks or
    // rendered width.
    const auto size = LobbyListRules::lobbyDialogSize(int(message.size()));
    m_width = size.width;
    m_height = size.height;
    emit messageChanged();
}

} // namespace felt
