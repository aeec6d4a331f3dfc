/*
 * Shows one jackpot's details as a screen and keeps its amount live. open() builds a ScreenConfig
 * whose callback hands the jackpot to setup(), which copies the model into the properties and cuts
 * the hand into codes. initialize() turns the cards from those codes and starts listening for
 * amounts, so setup() has to come before it. The tag and group computed from the model identify
 * the screen both when it is opened and when it is closed.
 */
#include "view/bbj/BBJInfo.h"

#include "Loc.h"
#include "bbj/BadbeatJackpot.h"
#include "events/EventBundles.h"
#include "events/LobbyEventDispatcher.h"
#include "events/responses/BBJ_VIEW_AmountUpdate_Response.h"
#include "util/Utils.h"
#include "view/helpers/screenManager/ScreenManager.h"

#include <QPointer>

namespace felt {

namespace {
QString percent(double v) { return Utils::formatChipsFIXED(v) + QLatin1Char('%'); }
} // namespace

BBJInfo::BBJInfo(QObject* parent)
    : ScreenLogic(parent)
{
    for (auto& c : m_cards) {
        c = new Card(this);
        c->setFacedown();
    }
}

BBJInfo::~BBJInfo() { dispose(); }

QString BBJInfo::getTag(qint32 bbjID) { return QStringLiteral("BBJInfo bbjID: ") + QString::number(bbjID); }

QString BBJInfo::getGroupName(qint32 roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

ScreenConfigPtr BBJInfo::screenConfig(const std::shared_ptr<BadbeatJackpot>& bbjModel, const QString& closeGroupName)
{
    if (!bbjModel)
        return {};
    const QString group = getGroupName(bbjModel->roomTypeID);
    if (group.isEmpty())
        return {};
    // The lambda holds the shared_ptr by value, so the jackpot lives as long as the configuration
    // does, even if the lobby drops it meanwhile.
    return std::make_shared<ScreenConfig>(QStringLiteral("BBJInfoView"), getTag(bbjModel->id), group, false,
        [bbjModel, closeGroupName](QQuickItem* screen) {
            if (auto* logic = qobject_cast<BBJInfo*>(ScreenManager::logicOf(screen)))
                logic->setup(bbjModel, closeGroupName);
        });
}

void BBJInfo::open(const std::shared_ptr<BadbeatJackpot>& bbjModel, const QString& closeGroupName)
{
    ScreenManager* sm = ScreenManager::instance();
    if (!sm)
        return;
    if (const ScreenConfigPtr config = screenConfig(bbjModel, closeGroupName))
        sm->open(config);
}

// Before setup() the id falls back to -1; afterwards the tag equals the one screenConfig() used,
// which close() relies on to name this screen.
QString BBJInfo::tag() const { return getTag(m_bbjModel ? m_bbjModel->id : -1); }

QString BBJInfo::groupName() const { return m_bbjModel ? getGroupName(m_bbjModel->roomTypeID) : QString(); }

void BBJInfo::setup(const std::shared_ptr<BadbeatJackpot>& bbjModel, const QString& closeGroupName)
{
    if (!bbjModel)
        return;
    m_bbjModel = bbjModel;
    m_closeGroupName = closeGroupName;
    m_currentBBJAmount = bbjModel->currentBBJAmount;
    m_loserPercentage = percent(bbjModel->loserPercentage);
    m_winnerPercentage = percent(bbjModel->winnerPercentage);
    m_tableSharePercentage = percent(bbjModel->tableSharePercentage);
    m_reseedPercentage = percent(bbjModel->reseedPercentage);
    m_cardsToWin = bbjModel->cardsToWin;
    m_cardsToWinString = bbjModel->cardsToWinString;
    m_description = bbjModel->description;
    // Cut with mid(): a short text from the server gives empty codes, never a fault.
    m_codes.clear();
    // With "AhKhQhJhTh", i = 2 takes two characters from position 4, "Qh"; with only "AhKh" it
    // gives an empty string, so m_codes has five entries either way.
    for (int i = 0; i < 5; ++i)
        m_codes.append(m_cardsToWin.mid(2 * i, 2));
    emit setupChanged();
    emit amountChanged();
}

void BBJInfo::initialize()
{
    LobbyEventDispatcher::addListener(this);
    bindTyped<std::shared_ptr<BBJ_VIEW_AmountUpdate_Response>>(LobbyEventDispatcher::BBJ_VIEW_AmountUpdate,
        [this](const std::shared_ptr<BBJ_VIEW_AmountUpdate_Response>& r) {
            // Amounts of other jackpots can arrive here too, hence the test by id. The new amount
            // is also written to the shared model, so other holders of the same object see it.
            if (!r || !m_bbjModel || r->bbjID != m_bbjModel->id)
                return;
            m_bbjModel->currentBBJAmount = r->amount;
            m_currentBBJAmount = r->amount;
            emit amountChanged();
        });
    // A code that names no card leaves that card as it was.
    for (int i = 0; i < 5; ++i)
        m_cards[i]->setFaceupFromString(m_codes.value(i));
}

void BBJInfo::setStageSize(double width, double height)
{
    // A stage of 800 by 600 gives pages of 780 by 475.
    m_pageViewWidth = width - 20;
    m_pageViewHeight = height - 60 - 65;
    emit pageSizeChanged();
}

QString BBJInfo::title() const { return LocArg(QStringLiteral("bbjName"), { bbjName() }); }

QString BBJInfo::bbjName() const { return m_bbjModel ? m_bbjModel->bbjName : QString(); }

QList<QObject*> BBJInfo::cards() const
{
    QList<QObject*> out;
    for (Card* c : m_cards)
        out.append(c);
    return out;
}

void BBJInfo::close()
{
    if (ScreenManager* sm = ScreenManager::instance())
        sm->close(tag(), m_closeGroupName, true);
}

void BBJInfo::backPressed()
{
    // The action may run after this screen is gone; the QPointer then reads null and the close is
    // skipped.
    QPointer<BBJInfo> self(this);
    LobbyEventDispatcher::dispatch_BACK_BUTTON_PRESSED(BackAction([self] {
        if (self)
            self->close();
    }));
}

void BBJInfo::menuPressed() { LobbyEventDispatcher::dispatch_MENU_HARD_BUTTON_PRESSED(); }

} // namespace felt
