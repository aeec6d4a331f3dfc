/*
 * Loads a host's tournament templates, passes a chosen one on over the lobby bus or has it
 * deleted, and runs the dialog that asks for a template name. load() and deleteRow() each raise a
 * pending flag before sending, and the reply handlers ignore events while their flag is down. A
 * confirmed deletion leads back into load(), so the rows shown come from a server answer.
 */
#include "view/privateRoom/templates/TemplateTourneyView.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PRIVATE_ROOM_TEMPLATE_GET_ALL_response.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/TourneyTemplateModel.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"

namespace felt {

TemplateTourneyView::TemplateTourneyView(QObject* parent)
    : RoomScreen(parent)
{
}

// Disposes here, while this class's members still exist; by the time a base destructor runs they
// are gone.
TemplateTourneyView::~TemplateTourneyView() { dispose(); }

QString TemplateTourneyView::getTag(int roomTypeID, bool isSNG, const QString& requester)
{
    // Room type 2, a true flag and requester "a" give "TemplateTourneyView 2 1 a".
    return QStringLiteral("TemplateTourneyView %1 %2 ").arg(roomTypeID).arg(isSNG ? 1 : 0) + requester;
}

ScreenConfigPtr TemplateTourneyView::screenConfig(int roomTypeID, bool isSNG, const QString& requester)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("TemplateTourneyViewView"),
        getTag(roomTypeID, isSNG, requester), ScreenConfigGroupNames::getRoomTypeID(roomTypeID), true,
        [=](QQuickItem* screen) {
            if (auto* logic = qobject_cast<TemplateTourneyView*>(ScreenManager::logicOf(screen)))
                logic->setup(roomTypeID, isSNG, requester);
        });
}

void TemplateTourneyView::setup(int roomTypeID, bool isSNG, const QString& requester)
{
    m_roomTypeID = roomTypeID;
    m_isSNG = isSNG;
    m_requester = requester;
    // The kind read by QML is notified through this signal too, so it is needed although no rows
    // have changed.
    emit listChanged();
}

void TemplateTourneyView::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PRIVATE_ROOM_TEMPLATE_GET_ALL_response>>(LobbyEventDispatcher::PRIVATE_ROOM_TEMPLATE_GET_ALL,
        [this](const std::shared_ptr<PRIVATE_ROOM_TEMPLATE_GET_ALL_response>& r) {
            // Another list's answer is not this one's.
            if (!r || !m_loadPending)
                return;
            // Lowered at once, so one load() accepts one answer.
            m_loadPending = false;
            m_list.clear();
            // Null entries are dropped here; rows(), selectRow() and deleteRow() rely on that and
            // dereference without a check.
            for (const auto& t : r->list)
                if (t)
                    m_list.append(t);
            m_isNoRecords = m_list.isEmpty();
            setCurrentStateVesk(QStringLiteral("loaded"));
            emit listChanged();
        });
    bindSimple(LobbyEventDispatcher::PRIVATE_ROOM_TEMPLATE_DELETE, [this] {
        if (!m_deletePending)
            return;
        m_deletePending = false;
        UIHelper::alert(Loc(QStringLiteral("TemplateDeleted")), Loc(QStringLiteral("Success")));
        load();
    });
}

void TemplateTourneyView::creationComplete()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->removeScreenLoadingAnimation(tag());
    load();
}

void TemplateTourneyView::load()
{
    // Without a logged-in connection nothing changes: no flag is raised and the screen keeps its
    // state.
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    // Hides the empty notice while waiting. The old rows stay in m_list until the answer replaces
    // them.
    m_isNoRecords = false;
    m_loadPending = true;
    setCurrentStateVesk(QStringLiteral("loading"));
    emit listChanged();
    MessageDispatcher::privateroom_template_getAll(c->nio, c->playerID, m_roomTypeID, m_isSNG);
}

void TemplateTourneyView::selectRow(int row)
{
    if (row < 0 || row >= m_list.size())
        return;
    // Works on a copy, so kind and requester are not written into the held row. The copy is a
    // local made before close(), and the dispatch after it uses nothing of this object.
    auto chosen = std::make_shared<TourneyTemplateModel>(*m_list[row]);
    chosen->isSNG = m_isSNG;
    chosen->requester = m_requester;
    // The list closes first, so the form that takes the choice is in front.
    close();
    LobbyEventDispatcher::dispatch_TEMPLATE_TOURNEY____LOAD(chosen);
}

void TemplateTourneyView::deleteRow(int row)
{
    if (row < 0 || row >= m_list.size())
        return;
    ServerConnection* c = NetworkHelper::loggedInConnection();
    if (!c)
        return;
    m_deletePending = true;
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::privateRooms_template_delete(c->nio, c->playerID, m_roomTypeID, m_list[row]->tournamentID);
}

QVariantList TemplateTourneyView::rows() const
{
    QVariantList out;
    // Keeps the order of m_list, because QML's row number is used as an index into it by
    // selectRow() and deleteRow().
    for (const auto& t : m_list)
        out.append(QVariantMap{ { QStringLiteral("templateName"), t->templateName } });
    return out;
}

// Returns null when there is no popup manager or the item cannot be made. It is also null when the
// item's logic has another type, though the popup is then shown, so callers must check before
// connecting to nameEntered.
TemplateTourneyCreateDialog* TemplateTourneyCreateDialog::pop()
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm ? pm->createItem(QStringLiteral("TemplateTourneyCreateDialogView")) : nullptr;
    if (!item)
        return nullptr;
    auto* logic = qobject_cast<TemplateTourneyCreateDialog*>(item->property("logic").value<QObject*>());
    pm->addPopUp(item, true, true);
    return logic;
}

void TemplateTourneyCreateDialog::ok(const QString& name)
{
    // Taken as typed: neither trimmed nor limited here.
    if (name.isEmpty()) {
        // An empty name keeps the dialog open with an error; a single space is not empty and goes
        // through.
        m_nameError = Loc(QStringLiteral("FieldsRequired"));
        emit changed();
        return;
    }
    emit nameEntered(name);
    close();
}

} // namespace felt
