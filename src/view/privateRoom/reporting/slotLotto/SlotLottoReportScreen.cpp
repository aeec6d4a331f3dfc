/*
 * Gives the lottery report screens their common close, menu and back handling, their row storage
 * and one room listener, which is taken in listenForRoom and given back in dispose.
 */
#include "view/privateRoom/reporting/slotLotto/SlotLottoReportScreen.h"

#include "events/LobbyEventDispatcher.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QPointer>

namespace felt {

// Inside a destructor the call resolves to this class's dispose, not to an override further down.
SlotLottoReportScreen::~SlotLottoReportScreen() { dispose(); }

void SlotLottoReportScreen::closeButton()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag(), groupName(), true);
}

void SlotLottoReportScreen::menuButton()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->menuIconClicked();
}

void SlotLottoReportScreen::backPressed()
{
    // The action may run after the screen is gone; the QPointer is null by then and the close is
    // skipped.
    QPointer<SlotLottoReportScreen> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->closeButton();
    }));
}

void SlotLottoReportScreen::dispose()
{
    if (m_roomListener)
        LobbyEventDispatcher::removeRoomSpecificListener(m_roomListener);
    // Cleared so that a second dispose, such as the destructor's, does not remove the listener
    // twice.
    m_roomListener.reset();
    ScreenLogic::dispose();
}

void SlotLottoReportScreen::setRows(const QVariantList& rows, bool noRecords)
{
    m_rows = rows;
    m_isNoRecords = noRecords;
    emit rowsChanged();
}

void SlotLottoReportScreen::listenForRoom(qint32 roomTypeID, qint32 roomID)
{
    // A repeated call keeps the first listener.
    if (!m_roomListener)
        m_roomListener = LobbyEventDispatcher::addRoomSpecificListener(this, roomTypeID, roomID);
}

} // namespace felt
