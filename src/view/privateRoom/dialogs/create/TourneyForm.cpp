/*
 * Keeps the state of a tournament or sit-and-go creation form and moves it between its pages.
 * Control values sit in one map keyed by control name, while the blind levels live in a separate
 * schedule object. Opening sends a room query, and its reply brings up the main page. A create or
 * template save runs the subclass's checks first, then either shows the first failure or switches
 * to the loading page and sends. Pending flags decide which replies are taken. Writes through
 * setText and setFlag raise no signal, so their caller must emit fieldsChanged once it is done.
 */
#include "view/privateRoom/dialogs/create/TourneyForm.h"

#include "privateRoom/RoomRules.h"
#include "privateRoom/TemplateModels.h"

#include "Loc.h"
#include "events/LobbyEventDispatcher.h"
#include "network/MessageDispatcher.h"
#include "network/ServerConnection.h"
#include "privateRoom/TourneyForms.h"
#include "privateRoom/TourneyRules.h"
#include "privateRoom/TourneyTemplateModel.h"
#include "util/Utils.h"
#include "view/dialog/LobbyDialog.h"
#include "view/helpers/UIHelper.h"
#include "view/helpers/network/NetworkHelper.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/privateRoom/templates/TemplateTourneyView.h"
#include "view/tournament/payoutCreator/PayoutCreator.h"

#include <QHash>

#include <algorithm>

namespace felt {

// The order matters: fail() uses a failure's page number as an index here, so page 2 opens
// nameDescriptionState. Reordering the list would send failures to the wrong page.
const QStringList& TourneyForm::currentStatesVesk()
{
    static const QStringList pages = { QStringLiteral("mainState"), QStringLiteral("loading"),
        QStringLiteral("nameDescriptionState"), QStringLiteral("prizeScheduleState"),
        QStringLiteral("blindsScheduleState"), QStringLiteral("leagueSettingsState") };
    return pages;
}

// The speed picker stores an index into this list, not the seconds. fillCommon, selectSpeed and
// speedLabels read the same list, which keeps label and value in step.
const QList<int>& TourneyForm::GAME_SPEED_AC()
{
    static const QList<int> seconds = { 5, 10, 15, 20, 25, 30, 40, 50, 60, 90, 120 };
    return seconds;
}

// A start minute index points into this list; the opening index 4 means 10 minutes.
const QList<int>& TourneyForm::START_TOURNAMENT_MIN_AC()
{
    static const QList<int> minutes = { 0, 1, 3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55 };
    return minutes;
}

// Picker entries hold indexes, not values: seats index 8 becomes 10 players in fillCommon, and
// timeout index 5 becomes 30 seconds. Controls without an entry here, such as buyInInput, read as
// empty text, false or 0 until something writes them.
TourneyForm::TourneyForm(bool isSNG, QObject* parent)
    : RoomFormScreen(parent)
    , m_isSNG(isSNG)
{
    // The layout's first texts and selections.
    m_fields = {
        { QStringLiteral("gameTypeIDInput"), 1 },
        { QStringLiteral("playersPerTableInput"), 8 },
        { QStringLiteral("playerTimeoutSecondsInput"), 5 },
        { QStringLiteral("startHourInput"), 0 },
        { QStringLiteral("startMinInput"), 4 },
        { QStringLiteral("numToCreate_PickerList"), 0 },
        { QStringLiteral("startingChipsInput"), QStringLiteral("1500") },
        { QStringLiteral("feeInput"), QStringLiteral("0") },
        { QStringLiteral("minPlayersInput"), QStringLiteral("2") },
        { QStringLiteral("maxPlayersInput"), isSNG ? QStringLiteral("9") : QString() },
        { QStringLiteral("knockoutAmountInput"), QStringLiteral("0") },
        { QStringLiteral("payoutListInput"), QStringLiteral("50, 30, 20") },
        { QStringLiteral("blindsNumLevelsInput"), QString::number(BlindSchedule::BLINDS_LEVEL_INITIAL_NUM) },
        { QStringLiteral("blindsSecondsBetweenInput"), QStringLiteral("300") },
        { QStringLiteral("leaguePotInput"), QStringLiteral("0") },
    };
}

// Inside a destructor the virtual call stops at this class, so a subclass's own dispose would not
// run from here.
TourneyForm::~TourneyForm() { dispose(); }

void TourneyForm::initialize()
{
    listenOnBuses();
    // The event is not specific to one form, so onTemplateChosen checks the requester's tag before
    // it acts.
    bindTyped<std::shared_ptr<TourneyTemplateModel>>(LobbyEventDispatcher::TEMPLATE_TOURNEY____LOAD,
        [this](const std::shared_ptr<TourneyTemplateModel>& t) { onTemplateChosen(t); });
}

void TourneyForm::creationComplete()
{
    // The schedule is opened before the signal, so a view that reads blindRows in response gets
    // the opened rows.
    m_blinds.open();
    emit blindRowsChanged();
    RoomFormScreen::creationComplete();
}

void TourneyForm::dispose() { RoomFormScreen::dispose(); }

void TourneyForm::setField(const QString& name, const QVariant& value)
{
    // An unchanged value raises no signal, so a control that writes back what it was just given
    // does not start another round of updates.
    if (m_fields.value(name) == value)
        return;
    m_fields.insert(name, value);
    emit fieldsChanged();
}

void TourneyForm::knockoutAmountEdited(const QString& t)
{
    setText(QStringLiteral("knockoutAmountInput"), t);
    // A bounty and re-entry exclude each other.
    if (!t.isEmpty()) {
        // Non-empty text of any kind counts, "0" included; clearing the knockout field leaves the
        // re-entry settings alone.
        setFlag(QStringLiteral("isReentryInput"), false);
        setText(QStringLiteral("numberofEntriesInput"), QString());
        setText(QStringLiteral("entrytoLevelInput"), QString());
    }
    emit fieldsChanged();
}

// Both switching on and switching off put the knockout amount back to "0". It is written with
// setText because knockoutAmountEdited would treat "0" as an edit and clear the re-entry flag just
// set.
void TourneyForm::reentryToggled(bool on)
{
    setFlag(QStringLiteral("isReentryInput"), on);
    setText(QStringLiteral("knockoutAmountInput"), QStringLiteral("0"));
    emit fieldsChanged();
}

void TourneyForm::blindsNumLevelsEdited(const QString& t)
{
    // The typed text is kept whatever the schedule makes of it; the row signals follow only when
    // levelCountEdited returns true.
    setField(QStringLiteral("blindsNumLevelsInput"), t);
    if (m_blinds.levelCountEdited(t)) {
        emit blindRowsChanged();
        emit blindsScrollToEnd();
    }
}

void TourneyForm::blindsSecondsEdited(const QString& t)
{
    setField(QStringLiteral("blindsSecondsBetweenInput"), t);
    // The schedule gets the level count text along with the seconds, read from the fields as they
    // stand now.
    if (m_blinds.secondsEdited(text(QStringLiteral("blindsNumLevelsInput")), t)) {
        emit blindRowsChanged();
        emit blindsScrollToEnd();
    }
}

// Turns the rows into maps because QML reads them by key; the view depends on the names levelNum
// and entryString.
QVariantList TourneyForm::blindRows() const
{
    QVariantList out;
    for (const auto& r : m_blinds.rows())
        out.append(QVariantMap{ { QStringLiteral("levelNum"), r.levelNum }, { QStringLiteral("entryString"), r.entryString } });
    return out;
}

void TourneyForm::showPage(const QString& page)
{
    // The loading page is refused here because the form enters it itself around a request and
    // leaves it when a reply is handled. Unknown page names are ignored.
    if (currentStatesVesk().contains(page) && page != QLatin1String("loading"))
        setCurrentStateVesk(page);
}

// A sub-page goes back to the main page with its field values kept; from the main or loading page
// the base screen decides.
void TourneyForm::backPressed()
{
    const QString s = currentStateVesk();
    if (s == QLatin1String("mainState") || s == QLatin1String("loading"))
        RoomScreen::backPressed();
    else
        setCurrentStateVesk(QStringLiteral("mainState"));
}

void TourneyForm::help(const QString& control)
{
    // Each pair holds localisation keys, the long description first and the short name second, and
    // is passed on in that order. A control that is not listed shows nothing.
    static const QHash<QString, QPair<const char*, const char*>> keys = {
        { QStringLiteral("isAllInDisconnectionProtectionInput"), { "DisconnectionProtectionDescription", "DisconnectionProtection" } },
        { QStringLiteral("isShowHandsWhenEveryoneAllinInput"), { "ShowHandsWhenEveryoneAllinDesc", "ShowHandsWhenEveryoneAllin" } },
        { QStringLiteral("isGPSInput"), { "GPSDescription", "GPS" } },
        { QStringLiteral("leaguePot"), { "LeaguePotDescription", "LeaguePot" } },
        { QStringLiteral("leagueRanking"), { "LeagueRankingDescription", "LeagueRanking" } },
        { QStringLiteral("knockoutPoints"), { "KnockoutBonusPointsDescription", "KnockoutBonusPoints" } },
    };
    const auto it = keys.constFind(control);
    if (it != keys.constEnd())
        RoomFormScreen::help(QString::fromLatin1(it->first), QString::fromLatin1(it->second));
}

// Writes a ranking text for n places, where n must be a whole number from 2 to 10000. Any refusal
// leaves the present ranking text untouched.
void TourneyForm::autoFill()
{
    // The sit-and-go counts its players; the tournament has a count of its own.
    const QString source = m_isSNG ? QStringLiteral("maxPlayersInput") : QStringLiteral("autoFillInput");
    const QString t = text(source);
    if (t.isEmpty()) {
        UIHelper::alert(Loc(m_isSNG ? QStringLiteral("PlayersMustBeSetFirst") : QStringLiteral("PlacementsSetFirst")),
            Loc(QStringLiteral("Error")));
        return;
    }
    int n = 0;
    // n is compared only after readWhole has succeeded, so text that is no whole number is refused
    // before its value matters.
    if (!TourneyRules::readWhole(t, n) || n < 2) {
        UIHelper::alert(Loc(QStringLiteral("PlacementsGreaterThan2")), Loc(QStringLiteral("Error")));
        return;
    }
    // A ranking of more places than 32-bit points can count is not written.
    if (n > 10000) {
        UIHelper::alert(Loc(QStringLiteral("PlacementsGreaterThan2")), Loc(QStringLiteral("Error")));
        return;
    }
    // The separator differs by kind: comma and space for a sit-and-go, a bare comma for a
    // tournament. The old ranking text is replaced, not extended.
    setField(QStringLiteral("rankingTextInput"),
        TourneyRules::autoFillRanking(n, m_isSNG ? QStringLiteral(", ") : QStringLiteral(",")));
}

void TourneyForm::openPayoutCreator()
{
    // The callback receives finished text and overwrites the whole payout field, while
    // payoutCreated takes numbers and formats them first.
    PayoutCreator::popForPayoutText(
        m_roomTypeID, this, [this](const QString& text) { setField(QStringLiteral("payoutListInput"), text); });
}

void TourneyForm::payoutCreated(const QList<double>& percentages)
{
    // Goes through the same payoutText as a loaded template, so both sources write the field in
    // one format.
    setField(QStringLiteral("payoutListInput"), payoutText(percentages));
}

QString TourneyForm::payoutText(const QList<double>& percentages) { return RoomRules::joinPercentages(percentages); }

// Stores the failure for addTemplateButton_triggeredHandler and lastFailure, then opens its page
// before showing it. A page number outside the list, such as -1, keeps the current page.
void TourneyForm::fail(const FormFailure& f)
{
    m_lastFailure = f;
    if (f.page >= 0 && f.page < currentStatesVesk().size())
        setCurrentStateVesk(currentStatesVesk().at(f.page));
    showFailure(f);
}

// Clears the previous failure first, so an empty key afterwards means this run passed. The flag is
// inverted on the way: validate-only true reaches runChecks as send false.
bool TourneyForm::addTourney(bool isValidateOnly, bool isTemplate, const QString& templateName)
{
    m_lastFailure = {};
    clearErrors();
    return runChecks(!isValidateOnly, isTemplate, templateName);
}

// Without a connection this returns false before the page changes. The callback from submit sets
// the pending flag, so in that case no flag is left waiting for a reply that cannot come.
bool TourneyForm::sendOnConnection(const std::function<void(ServerConnection*)>& send)
{
    ServerConnection* c = NetworkHelper::connection();
    if (!c)
        return false;
    setCurrentStateVesk(QStringLiteral("loading"));
    send(c);
    return true;
}

void TourneyForm::addTemplateButton_triggeredHandler()
{
    // This first pass checks without sending, so a template name is not asked for while the form
    // still has errors.
    if (!addTourney(true, true) || !m_lastFailure.key.isEmpty())
        return;
    if (TemplateTourneyCreateDialog* dialog = TemplateTourneyCreateDialog::pop())
        connect(dialog, &TemplateTourneyCreateDialog::nameEntered, this,
            [this](const QString& name) { addTourney(false, true, name); });
}

void TourneyForm::useTemplateButton_triggeredHandler()
{
    // The form's tag goes along so that the template picked there can be matched to this form in
    // onTemplateChosen.
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(TemplateTourneyView::screenConfig(m_roomTypeID, m_isSNG, tag()));
}

void TourneyForm::afterQuery(int roomID, bool isCanRake, bool isGSShuttingDown)
{
    // The flag is cleared on the first matching reply, so a repeated one cannot pull the form back
    // to the main page later.
    if (roomID != m_roomID || !m_queryPending)
        return;
    m_queryPending = false;
    m_isCanRake = isCanRake;
    emit setupChanged();
    // When the server is shutting down the form closes instead of opening its main page, so
    // nothing can be submitted.
    if (isGSShuttingDown) {
        LobbyDialog::pop(Loc(QStringLiteral("GSShuttingDown_NoAddingGames")));
        close();
        return;
    }
    setCurrentStateVesk(QStringLiteral("mainState"));
}

// Only a form waiting for a create takes this; a pending template save alone is not enough.
// Success closes the form, so there is no return to the main page.
void TourneyForm::onCreateSuccess(int roomID, const QString& key)
{
    if (roomID != m_roomID || !m_createPending)
        return;
    m_createPending = false;
    UIHelper::alert(Loc(key), Loc(QStringLiteral("Success")));
    close();
}

void TourneyForm::onCreateFail(int roomID, const QString& message)
{
    // The refusal reply answers a create and a template save alike (the room's
    // template limit, for one): either gives the form back with the reason.
    if (roomID != m_roomID || !(m_createPending || m_savePending))
        return;
    // The room and the message do not tell which request was refused, so both flags are cleared.
    m_createPending = false;
    m_savePending = false;
    setCurrentStateVesk(QStringLiteral("mainState"));
    LobbyDialog::pop(message);
}

// Unlike a successful create, a saved template leaves the form open with its fields intact, so the
// same game can still be created.
void TourneyForm::onTemplateSaved(int roomID)
{
    if (roomID != m_roomID || !m_savePending)
        return;
    m_savePending = false;
    setCurrentStateVesk(QStringLiteral("mainState"));
    UIHelper::alert(Loc(QStringLiteral("TemplateAdded")), Loc(QStringLiteral("Success")));
}

void TourneyForm::onTemplateChosen(const std::shared_ptr<TourneyTemplateModel>& t)
{
    // The template must have been picked for this very form, kind and room type; otherwise another
    // open form's choice would be loaded here.
    if (!t || t->requester != tag() || t->isSNG != m_isSNG || t->roomTypeID != m_roomTypeID)
        return;
    ServerConnection* c = NetworkHelper::loggedInConnection();
    setCurrentStateVesk(QStringLiteral("loading"));
    if (!c)
        return;
    // The id is remembered before the request goes out so that acceptsTemplate can recognise the
    // reply. A later choice replaces it: after asking for 12 and then 15, the reply for 12 is
    // dropped.
    m_templateRequested = t->tournamentID;
    MessageDispatcher::privateRooms_template_get(c->nio, c->playerID, m_roomTypeID, t->tournamentID, m_isSNG);
}

// Accepts one reply per request by resetting the id to -1, which means nothing is awaited. The
// check for a negative id keeps a reply carrying -1 from matching that idle state.
bool TourneyForm::acceptsTemplate(int tournamentID, int roomTypeID)
{
    if (m_templateRequested < 0 || tournamentID != m_templateRequested || roomTypeID != m_roomTypeID)
        return false;
    m_templateRequested = -1;
    return true;
}

// Must come last when a template is applied: the setters used before it are mostly silent, and
// these signals make the view read the new fields and blind rows.
void TourneyForm::templateLoaded(const QString& templateName)
{
    setCurrentStateVesk(QStringLiteral("mainState"));
    emit fieldsChanged();
    emit blindRowsChanged();
    UIHelper::alert(LocArg(QStringLiteral("TemplateLoadedX"), { templateName }), Loc(QStringLiteral("Template")));
}

// Picker indexes are turned into real values here, while typed texts are passed on as they are for
// the validator to parse.
void TourneyForm::fillCommon(TourneyFormInput& in) const
{
    in.roomTypeID = m_roomTypeID;
    in.roomID = m_roomID;
    const auto& types = gameTypes();
    const int g = index(QStringLiteral("gameTypeIDInput"));
    // An index outside the list falls back to the second game type, the same one the form opens
    // with.
    in.gameTypeID = g >= 0 && g < types.size() ? types[g].gameTypeID : types.value(1).gameTypeID;
    // Index 0 means 2 seats, so index 7 gives 9. The clamp holds the result between 2 and 10
    // whatever the field contains.
    in.playersPerTable = 2 + std::clamp(index(QStringLiteral("playersPerTableInput")), 0, 8);
    // An index outside the speed list gives 30 seconds.
    in.playerTimeoutSeconds = GAME_SPEED_AC().value(index(QStringLiteral("playerTimeoutSecondsInput")), 30);
    in.t_name = text(QStringLiteral("t_nameInput"));
    in.t_desc = text(QStringLiteral("t_descInput"));
    in.startingChips = text(QStringLiteral("startingChipsInput"));
    in.buyIn = text(QStringLiteral("buyInInput"));
    in.fee = text(QStringLiteral("feeInput"));
    in.payoutList = text(QStringLiteral("payoutListInput"));
    in.blindsSecondsBetween = text(QStringLiteral("blindsSecondsBetweenInput"));
    in.blindLevels = m_blinds.toLevels();
    in.isAllInDisconnectionProtection = flag(QStringLiteral("isAllInDisconnectionProtectionInput"));
    in.isShowHandsWhenEveryoneAllin = flag(QStringLiteral("isShowHandsWhenEveryoneAllinInput"));
    in.isGPS = flag(QStringLiteral("isGPSInput"));
    in.leaguePot = text(QStringLiteral("leaguePotInput"));
    in.isRanked = flag(QStringLiteral("isRankedCheckbox"));
    in.knockoutPoints = text(QStringLiteral("knockoutPointsInput"));
    in.rankingText = text(QStringLiteral("rankingTextInput"));
}

// Finds the picker index for an id, the reverse of the lookup in fillCommon. An id this form does
// not offer leaves the selection as it was.
void TourneyForm::selectGameType(int gameTypeID)
{
    const auto& types = gameTypes();
    for (int i = 0; i < types.size(); ++i)
        if (types[i].gameTypeID == gameTypeID) {
            setField(QStringLiteral("gameTypeIDInput"), i);
            return;
        }
}

void TourneyForm::selectSeats(int seats)
{
    // Reverses the seat mapping of fillCommon: 9 seats are stored as index 7. Counts outside 2 to
    // 10 are ignored, and no signal is raised.
    if (seats >= 2 && seats <= 10)
        m_fields.insert(QStringLiteral("playersPerTableInput"), seats - 2);
}

void TourneyForm::selectSpeed(int seconds)
{
    // Only an exact match is taken: 30 selects index 5, while 45 is not in the list and keeps the
    // earlier speed.
    const int i = int(GAME_SPEED_AC().indexOf(seconds));
    if (i >= 0)
        m_fields.insert(QStringLiteral("playerTimeoutSecondsInput"), i);
}

// Keeps the order of gameTypes, since the chosen label's position is used as an index into that
// list.
QStringList TourneyForm::gameTypeLabels() const
{
    QStringList out;
    for (const auto& g : gameTypes())
        out << g.label;
    return out;
}

QStringList TourneyForm::seatLabels() const
{
    QStringList out;
    // Starts at 2 so that a label's position plus 2 is its seat count, as fillCommon assumes.
    for (int i = 2; i <= 10; ++i)
        out << QString::number(i);
    return out;
}

// One label per entry of GAME_SPEED_AC, in its order. Above a minute the division is by 60.0, so
// 90 seconds gives 1.5 rather than 1.
QStringList TourneyForm::speedLabels() const
{
    QStringList out;
    for (int s : GAME_SPEED_AC()) {
        if (s < 60)
            out << QString::number(s) + QLatin1Char(' ') + Loc(QStringLiteral("secs"));
        else if (s == 60)
            out << QStringLiteral("1 ") + Loc(QStringLiteral("min"));
        else
            out << Utils::numberText(s / 60.0) + QLatin1Char(' ') + Loc(QStringLiteral("mins"));
    }
    return out;
}

QStringList TourneyForm::startHourLabels() const
{
    QStringList out;
    // Hour 24 is included, which makes 25 labels whose position equals the hour. Zero takes the
    // plural word.
    for (int h = 0; h <= 24; ++h)
        out << QString::number(h) + QLatin1Char(' ') + Loc(h == 1 ? QStringLiteral("hour") : QStringLiteral("hours"));
    return out;
}

QStringList TourneyForm::startMinuteLabels() const
{
    QStringList out;
    // Here both 0 and 1 take the singular word, unlike the hour labels.
    for (int m : START_TOURNAMENT_MIN_AC())
        out << QString::number(m) + QLatin1Char(' ') + Loc(m <= 1 ? QStringLiteral("min") : QStringLiteral("mins"));
    return out;
}

QStringList TourneyForm::copiesLabels() const
{
    QStringList out;
    // The label at index i reads i + 1, so index 0 shows 1.
    for (int i = 1; i <= 10; ++i)
        out << QString::number(i);
    return out;
}

// Order is kept because it gives the payout places; a null entry is skipped and the ones after it
// move up a place.
QList<double> TourneyForm::percentagesOf(const QList<std::shared_ptr<PrizeTypePerPoolModel>>& list)
{
    QList<double> out;
    for (const auto& p : list)
        if (p)
            out << p->percentage;
    return out;
}

// Copies each model out of its shared pointer and leaves out null entries, so the blind schedule
// receives plain values.
QList<BlindLevelHelperModel> TourneyForm::levelsOf(const QList<std::shared_ptr<BlindLevelHelperModel>>& list)
{
    QList<BlindLevelHelperModel> out;
    for (const auto& l : list)
        if (l)
            out << *l;
    return out;
}

QList<PointsPerPlacementModel> TourneyForm::pointsOf(const QList<std::shared_ptr<PointsPerPlacementModel>>& list)
{
    QList<PointsPerPlacementModel> out;
    for (const auto& p : list)
        if (p)
            out << *p;
    return out;
}
void TourneyForm::sendQuery(ServerConnection* c)
{
    // Set before sending, since afterQuery ignores a reply that arrives while the flag is down.
    m_queryPending = true;
    if (m_isSNG)
        MessageDispatcher::privateRooms_create_sng_query(c->nio, c->playerID, m_roomTypeID, m_roomID);
    else
        MessageDispatcher::privateRooms_create_mtt_query(c->nio, c->playerID, m_roomTypeID, m_roomID);
}

// Fills the fields without a final signal, so the caller has to finish with templateLoaded. A game
// type, seat count or speed the form does not offer leaves the earlier selection standing.
void TourneyForm::applySharedTemplate(const TemplateModel_Tourney& t)
{
    // Fields hold text because the validator reads text, so template amounts are written the way a
    // host would type them.
    const auto n = [](double v) { return Utils::numberText(v); };
    selectGameType(t.gameTypeID);
    selectSeats(t.playersPerTable);
    setText(QStringLiteral("buyInInput"), n(t.buyIn));
    setText(QStringLiteral("feeInput"), n(t.fee));
    setText(QStringLiteral("startingChipsInput"), n(t.startingChips));
    selectSpeed(t.playerTimeoutSeconds);
    setFlag(QStringLiteral("isAllInDisconnectionProtectionInput"), t.isAllInDisconnectionProtection);
    setText(QStringLiteral("t_nameInput"), t.t_name);
    setText(QStringLiteral("t_descInput"), t.t_desc);
    setText(QStringLiteral("payoutListInput"), payoutText(percentagesOf(t.payoutList)));
    m_blinds.loadTemplate(levelsOf(t.blindLevels));
    setFlag(QStringLiteral("isRankedCheckbox"), t.isRanked);
    setText(QStringLiteral("knockoutPointsInput"), QString::number(t.knockoutPoints));
    setText(QStringLiteral("rankingTextInput"), TourneyRules::rankingText(pointsOf(t.pointsPerPlacement)));
    setText(QStringLiteral("leaguePotInput"), n(t.leaguePot));
    setFlag(QStringLiteral("isShowHandsWhenEveryoneAllinInput"), t.isShowHandsWhenEveryoneAllin);
    setFlag(QStringLiteral("isGPSInput"), t.isGPS);
}

} // namespace felt
