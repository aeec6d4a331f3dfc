/*
 * Takes the create form from its template query to the new room. creationComplete asks for the
 * templates, and the reply fills the list and selects the first, which sets the texts and the
 * price preview. create checks the name, the host tax and, for a league, the payout text, then
 * sends one request and raises m_outstanding until a create reply or a gold shortage answers it.
 * On success the waiting screen opens, the room is requested and the form closes. The bindings
 * made in initialize are undone in dispose.
 */
#include "view/privateRoom/dialogs/create/CreateRoomForm.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/PrivateRoomResponses.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/RoomRules.h"
#include "util/Utils.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/connecting/ConnectingPrivateRoom.h"
#include "view/tournament/payoutCreator/PayoutCreator.h"

namespace felt {

CreateRoomForm::CreateRoomForm(int roomTypeID, QObject* parent)
    : RoomScreen(parent)
    , m_roomTypeID(roomTypeID)
{
}

// A form that was already disposed passes through here unchanged, because dispose returns early on
// its second call.
CreateRoomForm::~CreateRoomForm() { dispose(); }

ScreenConfigPtr CreatePR::screenConfig()
{
    return std::make_shared<ScreenConfig>(
        QStringLiteral("CreatePRView"), getTag(), ScreenConfigGroupNames::PRIVATE_ROOMS, true);
}

ScreenConfigPtr CreateLeague::screenConfig()
{
    return std::make_shared<ScreenConfig>(
        QStringLiteral("CreateLeagueView"), getTag(), ScreenConfigGroupNames::LEAGUES, true);
}

QString CreateRoomForm::title() const
{
    return Loc(isLeague() ? QStringLiteral("CreateNewLeague") : QStringLiteral("CreateNewPrivateRoom"));
}

QStringList CreateRoomForm::closeGroups() const
{
    return { groupName(), ScreenConfigGroupNames::PRIVATE_ROOMS_AND_LEAGUES };
}

void CreateRoomForm::initialize()
{
    listenOnBuses();
    bindTyped<std::shared_ptr<PrivateRoom_CreateNewRoom_Query_Response>>(
        LobbyEventDispatcher::PRIVATE_ROOM_CREATE_NEW_ROOM_QUERY,
        [this](const std::shared_ptr<PrivateRoom_CreateNewRoom_Query_Response>& r) {
            // Both kinds of form listen to the same event, so a reply for type 3 is ignored by a
            // form of type 2 and the other way round.
            if (!r || r->roomTypeID != m_roomTypeID)
                return;
            m_goldAvailable = r->goldAvailable;
            m_templates.clear();
            // Null templates are dropped here, which lets templateNames, applyTemplate and create
            // dereference the entries without a check.
            for (const auto& t : r->templates)
                if (t)
                    m_templates.append(t);
            emit templatesChanged();
            // Without a template there is nothing to create from, so the form explains this and
            // closes instead of showing empty inputs.
            if (m_templates.isEmpty()) {
                UIHelper::alert(Loc(QStringLiteral("NoTemplatesError")), Loc(QStringLiteral("Error")));
                close();
                return;
            }
            setCurrentStateVesk(QStringLiteral("loaded"));
            // setTemplateIndex ignores the index already chosen. Without the reset, a second reply
            // arriving while template 0 is selected would leave the texts and prices of the old
            // template 0 on show.
            m_templateIndex = -1;
            setTemplateIndex(0);
        });
    bindTyped<std::shared_ptr<PrivateRoom_CreateNewRoom_Response>>(
        LobbyEventDispatcher::PRIVATE_ROOM_CREATE_NEW_ROOM_RESPONSE,
        [this](const std::shared_ptr<PrivateRoom_CreateNewRoom_Response>& r) {
            // The reply's room type is not compared; the outstanding flag is what ties an answer
            // to this form.
            if (!r || !m_outstanding)
                return;
            m_outstanding = false;
            // A refusal keeps the inputs as typed and returns the form to loaded, and since the
            // flag is already down the user can try again.
            if (!r->success) {
                setCurrentStateVesk(QStringLiteral("loaded"));
                return;
            }
            ServerConnection* c = NetworkHelper::loggedInConnection();
            ScreenManager* sm = ScreenManager::instance();
            if (!c || !sm) {
                // The room exists; the list shows it once refreshed.
                close();
                return;
            }
            // The waiting screen comes first, so a screen always stands in front.
            const int type = m_roomTypeID;
            sm->open(ConnectingPrivateRoom::screenConfig(type, r->roomID, GameConstants::getRoomTypeIDString(type)));
            // The ID comes from the create reply, so this request can only follow it.
            MessageDispatcher::privateRooms_view(c->nio, c->playerID, type, r->roomID);
            closeQuietly();
        });
    // A gold shortage answers instead of a create reply: the form takes its inputs back.
    bindTyped<std::shared_ptr<GoldInsufficient_CreatePrivateRoom_Response>>(
        LobbyEventDispatcher::INSUFFICIENT_CREATE_PRIVATE_ROOM,
        [this](const std::shared_ptr<GoldInsufficient_CreatePrivateRoom_Response>&) {
            // This answer is not examined for a room, so a form with no request out must ignore
            // it.
            if (!m_outstanding)
                return;
            m_outstanding = false;
            setCurrentStateVesk(QStringLiteral("loaded"));
        });
}

void CreateRoomForm::creationComplete()
{
    RoomScreen::creationComplete();
    setCurrentStateVesk(QStringLiteral("loading"));
    if (ServerConnection* c = NetworkHelper::connection())
        MessageDispatcher::privateRooms_createNewRoom_query(c->nio, c->playerID, m_roomTypeID);
}

void CreateRoomForm::dispose()
{
    if (isDisposed())
        return;
    // These are the three events bound in initialize; an event added there needs its entry here
    // too.
    for (const NameLiteral e : { LobbyEventDispatcher::PRIVATE_ROOM_CREATE_NEW_ROOM_QUERY,
             LobbyEventDispatcher::PRIVATE_ROOM_CREATE_NEW_ROOM_RESPONSE,
             LobbyEventDispatcher::INSUFFICIENT_CREATE_PRIVATE_ROOM })
        unbind(e);
    RoomScreen::dispose();
}

QString CreateRoomForm::goldAvailableString() const { return Utils::formatChipsFIXED(m_goldAvailable, true); }

QStringList CreateRoomForm::templateNames() const
{
    QStringList out;
    for (const auto& t : m_templates)
        out << t->name;
    return out;
}

void CreateRoomForm::setTemplateIndex(int i)
{
    // A rejected index changes nothing and emits nothing: with 3 templates, -1, 3 and the current
    // index all return here.
    if (i < 0 || i >= m_templates.size() || i == m_templateIndex)
        return;
    m_templateIndex = i;
    applyTemplate();
}

void CreateRoomForm::applyTemplate()
{
    // The texts are worked out once per selection and stored. The preview is left to
    // recomputePreview, since it also depends on the typed tax.
    if (m_templateIndex < 0 || m_templateIndex >= m_templates.size())
        return;
    const PrivateRoomTemplate& t = *m_templates[m_templateIndex];
    m_rakeMessage = Loc(t.isCanRake ? QStringLiteral("CanRake") : QStringLiteral("CanNotRake"));
    m_roomLength = t.timeUntilExpiresString;
    m_goldCreateRoomString = Utils::formatChipsFIXED(t.gold_createRoom);
    emit templateChanged();
    recomputePreview();
}

void CreateRoomForm::setHostTax(const QString& text)
{
    if (text == m_hostTax)
        return;
    m_hostTax = text;
    emit inputsChanged();
    recomputePreview();
}

void CreateRoomForm::recomputePreview()
{
    // Before a template is chosen there are no prices to show. A tax typed that early is kept in
    // m_hostTax and is read when the first template is applied.
    if (m_templateIndex < 0 || m_templateIndex >= m_templates.size())
        return;
    const RoomRules::HostTax tax = RoomRules::readHostTax(m_hostTax);
    const QString error = tax.ok ? QString() : Loc(QStringLiteral("MinHostTax"));
    // This runs on every edit of the tax, so errorsChanged is emitted only when the message
    // appears, disappears or changes.
    if (error != m_hostTaxError) {
        m_hostTaxError = error;
        emit errorsChanged();
    }
    const PrivateRoomTemplate& t = *m_templates[m_templateIndex];
    const QString word = Loc(QStringLiteral("tax"));
    // The order is fixed by the getters in the header: 0 is joining the room, 1 a ring game hand,
    // 2 joining a tourney.
    m_preview[0] = RoomRules::priceWithTax(t.gold_joinRoom, tax.value, word);
    m_preview[1] = RoomRules::priceWithTax(t.gold_ringGameHand, tax.value, word);
    m_preview[2] = RoomRules::priceWithTax(t.gold_joinTourney, tax.value, word);
    emit previewChanged();
}

void CreateRoomForm::hostTaxHelp()
{
    UIHelper::alert(Loc(QStringLiteral("HostTaxDescription")), Loc(QStringLiteral("HostTax")), false, true);
}

void CreateRoomForm::openPayoutCreator()
{
    // Only a league sends payouts, so the call does nothing on a private room form.
    if (!isLeague())
        return;
    PayoutCreator::popForPayoutText(m_roomTypeID, this, [this](const QString& text) {
        if (text == m_payoutList)
            return;
        m_payoutList = text;
        emit inputsChanged();
    });
}

// The host tax error is left alone, because recomputePreview keeps it in step with the typed text.
void CreateRoomForm::clearErrors()
{
    m_nameError.clear();
    m_payoutError.clear();
    m_fieldInError.clear();
    emit errorsChanged();
}

// Any name other than roomName and hostTax puts its message in the payout error, as payoutList
// does. The errors are announced before the focus moves, so the message is set when the form
// scrolls to the field.
void CreateRoomForm::fail(const QString& field, const QString& error)
{
    m_fieldInError = field;
    if (field == QLatin1String("roomName"))
        m_nameError = error;
    else if (field == QLatin1String("hostTax"))
        m_hostTaxError = error;
    else
        m_payoutError = error;
    emit errorsChanged();
    emit focusField(field);
}

void CreateRoomForm::create(const QString& namePrompt)
{
    // One request at a time: a second tap while it is out sends nothing.
    if (m_outstanding || m_templateIndex < 0 || m_templateIndex >= m_templates.size())
        return;
    clearErrors();
    // A view may hold its prompt as the field's text, so a name equal to the prompt counts as
    // empty. An empty namePrompt turns that comparison off.
    if (m_roomName.isEmpty() || (!namePrompt.isEmpty() && m_roomName == namePrompt)) {
        fail(QStringLiteral("roomName"),
            Loc(isLeague() ? QStringLiteral("LeagueNameRequired") : QStringLiteral("RoomNameRequired")));
        return;
    }
    // The tax is read again from the text, so the value sent comes from what the field holds now
    // and not from the last preview.
    const RoomRules::HostTax tax = RoomRules::readHostTax(m_hostTax);
    if (!tax.ok) {
        fail(QStringLiteral("hostTax"), Loc(QStringLiteral("MinHostTax")));
        return;
    }
    // For a private room this list stays empty and is sent that way.
    QList<PrizeTypePerPoolModel> payouts;
    if (isLeague()) {
        const RoomRules::PayoutList list = RoomRules::parsePayoutList(m_payoutList);
        if (!list.errorKey.isEmpty()) {
            // A key without an argument is plain text, but XCouldNotBeParsed goes through LocArg
            // even when the argument is empty, so its placeholder is still filled.
            fail(QStringLiteral("payoutList"),
                list.errorArg.isEmpty() && list.errorKey != QLatin1String("XCouldNotBeParsed")
                    ? Loc(list.errorKey)
                    : LocArg(list.errorKey, { list.errorArg }));
            return;
        }
        payouts = list.entries;
    }
    // Leaving before the flag is raised keeps the form usable: a later tap can send once there is
    // a connection.
    ServerConnection* c = NetworkHelper::connection();
    if (!c)
        return;
    // The flag goes up before the send, because both answer handlers ignore whatever arrives while
    // it is down.
    m_outstanding = true;
    setCurrentStateVesk(QStringLiteral("loading"));
    MessageDispatcher::privateRooms_createNewRoom(c->nio, c->playerID, m_roomTypeID, m_roomName, tax.value,
        m_templates[m_templateIndex]->id, payouts, m_hostPays);
}

} // namespace felt
