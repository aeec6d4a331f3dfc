/*
 * Shows one dialog for registering to and unregistering from a tournament, in a layout chosen by
 * lookFor(). Both pop() overloads go through popFor(), which creates the view and calls setup()
 * before showing it. setup() counts the entries held per option, filters the list, sets the
 * stepper limit and applies the layout. The list and stepper handlers then change the selection
 * and the entry count, which send() reads to build the request.
 */
#include "view/dialog/tournament/RegisterUnregisterDialog.h"

#include "Loc.h"
#include "events/responses/T_RegisterQueryResponse.h"
#include "events/responses/T_UnregisterQueryResponse.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "view/dialog/tournament/EntranceOptionRows.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"

#include <algorithm>

namespace felt {

RegisterUnregisterDialog::RegisterUnregisterDialog(QObject* parent)
    : PopupLogic(parent)
{
}

// The order of the tests matters: below the four singleEntry cases more than one entry is
// possible. With 3 entries allowed, one option and 1 entry held, the result is
// "both_1entranceType_2entries", whichever query was asked. The same with 0 held gives the
// register layout. An empty option list counts as not one option and gets a list layout.
RegisterUnregisterDialog::Look RegisterUnregisterDialog::lookFor(
    bool singleEntry, bool oneOption, bool isRegister, int hisTotalEntries)
{
    //            state                                 heading                  text   single list   reg    unreg  group  tall
    if (singleEntry && oneOption && isRegister)
        return { "register_1entranceType_1entry", "Register", false, true, false, true, false, false, false };
    if (singleEntry && oneOption)
        return { "unregister_1entranceType_1entry", "Unregister", false, true, false, false, true, false, false };
    if (singleEntry && isRegister)
        return { "register_2entranceTypes_1entry", "RegisterSelectBuyin", false, false, true, true, false, false, false };
    if (singleEntry)
        return { "unregister_2entranceTypes_1entry", "UnregisterSelectBuyin", false, false, true, false, true, false,
            false };
    if (oneOption && hisTotalEntries >= 1)
        return { "both_1entranceType_2entries", "Register/Unregister?", true, true, false, true, true, true, false };
    if (oneOption && hisTotalEntries == 0)
        return { "register_1entranceType_2entries", "Register", true, true, false, true, false, true, false };
    if (!oneOption && isRegister)
        return { "register_2entranceTypes_2entries", "RegisterSelectBuyin", true, false, true, true, false, true, true };
    if (!oneOption)
        return { "unregister_2entranceTypes_2entries", "Unregister", true, false, true, false, true, true, true };
    // One option with a negative entry count from the server: no state fits; offer what the query asked for.
    return isRegister
        ? Look { "register_1entranceType_2entries", "Register", true, true, false, true, false, true, false }
        : Look { "unregister_1entranceType_1entry", "Unregister", false, true, false, false, true, false, false };
}

namespace {

// A template because the two replies are separate types; it needs just the fields read below to
// have the same names in both.
template <class Record>
QQuickItem* popFor(const Record& r, bool isRegister)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("RegisterUnregisterDialogView"));
    if (!item)
        return nullptr;
    if (auto* logic = qobject_cast<RegisterUnregisterDialog*>(item->property("logic").value<QObject*>()))
        logic->setup(r.gameTypeID, r.gameTourneyID, isRegister, r.entranceTypesAllowedList, r.tournamentName,
            r.IP_Port, r.numEntriesAllowed, r.hisTotalEntries, r.hisEntryList);
    return pm->addPopUp(item, true, true);
}

bool sameOption(const HisEntryHelperModel& e, const EntranceTypeModel& m)
{
    // Both ids must match: options with the same type id but different row ids count as different.
    return e.entranceTypeID == m.entranceTypeID && e.entranceTypeRowID == m.entranceTypeRowID;
}

} // namespace

// The overload picks the direction, so the reply's type decides whether the dialog starts as
// register or unregister.
QQuickItem* RegisterUnregisterDialog::pop(const T_RegisterQueryResponse& r) { return popFor(r, true); }
QQuickItem* RegisterUnregisterDialog::pop(const T_UnregisterQueryResponse& r) { return popFor(r, false); }

void RegisterUnregisterDialog::setup(int gameTypeID, int gameTourneyID, bool isRegister,
    QList<std::shared_ptr<EntranceTypeAllowedModel>> entranceTypesAllowedList, const QString& tournamentName,
    const QString& IP_Port, int numEntriesAllowed, int hisTotalEntries,
    const QList<std::shared_ptr<HisEntryHelperModel>>& hisEntryList)
{
    m_gameTypeID = gameTypeID;
    m_gameTourneyID = gameTourneyID;
    m_isRegister = isRegister;
    m_tournamentName = tournamentName;
    m_IP_Port = IP_Port;
    m_numEntriesAllowed = numEntriesAllowed;
    m_hisTotalEntries = hisTotalEntries;
    // A null slot in the list is dropped: nothing can be shown or sent for it.
    entranceTypesAllowedList.removeAll(nullptr);
    const bool singleEntry = numEntriesAllowed == 1;
    // Taken before options without entries are removed below. An unregister query with two options
    // of which one is held therefore still gets the list layout, with one row.
    const bool oneOption = entranceTypesAllowedList.size() == 1;

    int mostHeld = 0;
    // Counts the entries held per option. Entries (5,1), (5,1) and (7,2) give 2 for option (5,1),
    // 1 for option (7,2) and a mostHeld of 2. With no entries held the loop is skipped and
    // totalHeHas stays as received.
    if (hisTotalEntries >= 1) {
        for (const auto& o : entranceTypesAllowedList) {
            int n = 0;
            if (o->entranceTypeModel)
                for (const auto& e : hisEntryList)
                    if (e && sameOption(*e, *o->entranceTypeModel))
                        ++n;
            // The list is this function's own copy but its records are shared, so the count is
            // also seen by other holders of the same record.
            o->totalHeHas = n;
            mostHeld = std::max(mostHeld, n);
        }
    }
    // Options with nothing to unregister are dropped. This has to follow the counting, which sets
    // the totals it tests.
    if (!isRegister && hisTotalEntries > 0)
        entranceTypesAllowedList.removeIf([](const auto& o) { return o->totalHeHas == 0; });
    m_entranceTypesAllowedList = std::move(entranceTypesAllowedList);

    // When registering, the limit is what is still free: 3 allowed and 1 held gives 2.
    m_numericStepperMax = isRegister ? numEntriesAllowed - hisTotalEntries : mostHeld;
    m_selected = m_entranceTypesAllowedList.isEmpty() ? nullptr : m_entranceTypesAllowedList.first();
    m_selectedIndex = m_selected ? 0 : -1;
    m_singleOptionlobbyGridLabel = m_selected && m_selected->entranceTypeModel
        ? m_selected->entranceTypeModel->lobbyGridLabel
        : QString();

    m_look = lookFor(singleEntry, oneOption, isRegister, hisTotalEntries);
    m_regUnregLabel = Loc(m_look.headingKey);
    m_entriesLabel = m_look.entriesText ? LocArg(QStringLiteral("MyEntriesX"), { QString::number(hisTotalEntries) })
                                        : QString();
    // Needs the stepper limit set above, since the value is clamped to it. It may emit nothing
    // when the number is unchanged, so selectionChanged is emitted separately below.
    setNumEntries(1);
    emit setupChanged();
    emit selectionChanged();
    // Comes last, so the view changes layout after the new values have been stored and announced.
    setCurrentStateVesk(m_look.state);
}

QVariantList RegisterUnregisterDialog::listCollection() const { return entranceOptionRows(m_entranceTypesAllowedList); }

void RegisterUnregisterDialog::setNumEntries(int n)
{
    // std::clamp needs a lower bound not above the upper one. With a limit of 0 the lower bound
    // drops to 0 and the result is 0; with a limit of 2 it is 1, so 5 becomes 2 and 0 becomes 1.
    const int lo = std::min(1, m_numericStepperMax);
    n = std::clamp(n, lo, m_numericStepperMax);
    if (n == m_numEntries)
        return;
    m_numEntries = n;
    emit selectionChanged();
}

void RegisterUnregisterDialog::listCmp_triggeredHandler(int index)
{
    if (index < 0 || index >= m_entranceTypesAllowedList.size())
        return;
    m_selectedIndex = index;
    m_selected = m_entranceTypesAllowedList.at(index);
    // When unregistering, the limit is what is held of the chosen option: going from 3 entries to
    // an option with 1 held lowers the number to 1. When registering, the limit comes from the
    // tournament total and is the same for every option.
    if (!m_isRegister) {
        m_numericStepperMax = m_selected->totalHeHas;
        // Written directly and not through setNumEntries(), so the change of row and number is
        // announced by one signal below.
        if (m_numEntries > m_numericStepperMax)
            m_numEntries = m_numericStepperMax;
    }
    emit selectionChanged();
}

// The direction is a parameter and not m_isRegister, because one layout offers both buttons.
void RegisterUnregisterDialog::send(bool isRegister)
{
    // An option without its entrance record cannot be named to the server: as if none were chosen.
    if (!m_selected || !m_selected->entranceTypeModel) {
        UIHelper::alert(Loc(QStringLiteral("SelectRegType")), Loc(QStringLiteral("Select")));
        return;
    }
    // The stepper value can be 0 or less when its limit is, and the request then carries 1.
    const int entries = std::max(1, m_numEntries);
    // Refers into the record that m_selected keeps alive, so it must not be used after the
    // selection changes.
    const EntranceTypeModel& m = *m_selected->entranceTypeModel;
    if (ServerConnection* c = NetworkHelper::loggedInConnection()) {
        if (isRegister)
            MessageDispatcher::t_register(c->nio, c->playerID, m_gameTourneyID, m.entranceTypeID, m.entranceTypeRowID,
                entries);
        else
            MessageDispatcher::t_unregister(c->nio, c->playerID, m_gameTourneyID, m.entranceTypeID,
                m.entranceTypeRowID, entries);
    }
    close();
}

} // namespace felt
