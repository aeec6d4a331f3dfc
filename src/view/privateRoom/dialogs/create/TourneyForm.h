#pragma once

#include <variant>

#include "network/dispatch/MessageDispatcher_RoomGames.h"
#include "privateRoom/BlindSchedule.h"
#include "privateRoom/FormFailure.h"
#include "privateRoom/PointsPerPlacementModel.h"
#include "privateRoom/PrizeTypePerPoolModel.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/dialogs/create/RoomFormScreen.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace felt {

class ServerConnection;
struct MttFormInput;
struct SngFormInput;
struct TemplateModel_MTT;
struct TemplateModel_SNG;
struct TemplateModel_Tourney;
struct TourneyFormInput;
struct TourneyTemplateModel;

// The game types a form offers, by label and id.
struct GameTypeChoice {
    QString label;
    int gameTypeID;
};

// What the multi-table and the sit-and-go forms share: the room they create in,
// their six pages, the field texts by control name, the blind page, the payout
// creator and the templates. Every reply is taken only by the form that waits
// for it: the create replies by room, the template replies by this form's own
// request.
class TourneyForm : public RoomFormScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PRAddMTT or PRAddSNG")
    Q_PROPERTY(bool isCanRake READ isCanRake NOTIFY setupChanged)
    Q_PROPERTY(bool isSNG READ isSNG CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QVariantMap fields READ fields NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList blindRows READ blindRows NOTIFY blindRowsChanged)
    Q_PROPERTY(QStringList gameTypeLabels READ gameTypeLabels CONSTANT)
    Q_PROPERTY(QStringList seatLabels READ seatLabels CONSTANT)
    Q_PROPERTY(QStringList speedLabels READ speedLabels NOTIFY textsChanged)
    Q_PROPERTY(QStringList startHourLabels READ startHourLabels NOTIFY textsChanged)
    Q_PROPERTY(QStringList startMinuteLabels READ startMinuteLabels NOTIFY textsChanged)
    Q_PROPERTY(QStringList copiesLabels READ copiesLabels CONSTANT)
public:
    static const QStringList& currentStatesVesk();
    static const QList<int>& GAME_SPEED_AC();
    static const QList<int>& START_TOURNAMENT_MIN_AC();

    explicit TourneyForm(bool isSNG, QObject* parent = nullptr);
    ~TourneyForm() override;

    void creationComplete() override;
    void dispose() override;

    // One field, by its control name: a text, a box or a picker's index.
    Q_INVOKABLE void setField(const QString& name, const QVariant& value);
    QString text(const QString& name) const { return m_fields.value(name).toString(); }
    bool flag(const QString& name) const { return m_fields.value(name).toBool(); }
    int index(const QString& name) const { return m_fields.value(name).toInt(); }

    // The host's own edits; the form's writes (a template, the resets) do not run these.
    Q_INVOKABLE void knockoutAmountEdited(const QString& text);
    Q_INVOKABLE void reentryToggled(bool on);
    Q_INVOKABLE void blindsNumLevelsEdited(const QString& text);
    Q_INVOKABLE void blindsSecondsEdited(const QString& text);

    Q_INVOKABLE void showPage(const QString& page);
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void help(const QString& control);
    Q_INVOKABLE void autoFill();
    Q_INVOKABLE void openPayoutCreator();
    // The payout creator's rows, place 1 first.
    Q_INVOKABLE void payoutCreated(const QList<double>& percentages);

    // The check run: true when every check passed (whether or not anything was sent).
    Q_INVOKABLE bool addTourney(bool isValidateOnly, bool isTemplate, const QString& templateName = QString());
    Q_INVOKABLE void addButton_triggeredHandler() { addTourney(false, false); }
    Q_INVOKABLE void addTemplateButton_triggeredHandler();
    Q_INVOKABLE void useTemplateButton_triggeredHandler();

    bool isCanRake() const { return m_isCanRake; }
    bool isSNG() const { return m_isSNG; }
    virtual QString title() const = 0;
    QVariantMap fields() const { return m_fields; }
    QVariantList blindRows() const;
    const BlindSchedule& blindSchedule() const { return m_blinds; }
    QStringList gameTypeLabels() const;
    QStringList seatLabels() const;
    QStringList speedLabels() const;
    QStringList startHourLabels() const;
    QStringList startMinuteLabels() const;
    QStringList copiesLabels() const;
    // The first failure of the last check run (empty key when it passed).
    const FormFailure& lastFailure() const { return m_lastFailure; }

signals:
    void fieldsChanged();
    void blindRowsChanged();
    // The blind list scrolls to its end.
    void blindsScrollToEnd();

protected:
    void initialize() override;
    QString contentState() const override { return QStringLiteral("mainState"); }
    // The room's creation rules of this form's kind.
    bool asksOnOpening() const override { return true; }
    void sendQuery(ServerConnection* c) override;
    void fail(const FormFailure& f);
    void fillCommon(TourneyFormInput& in) const;
    void setText(const QString& name, const QString& value) { m_fields.insert(name, value); }
    void setFlag(const QString& name, bool value) { m_fields.insert(name, value); }
    void selectGameType(int gameTypeID);
    void selectSeats(int seats);
    void selectSpeed(int seconds);
    // The payout text from a template's entries, in the order received.
    static QString payoutText(const QList<double>& percentages);
    static QList<double> percentagesOf(const QList<std::shared_ptr<PrizeTypePerPoolModel>>& list);
    static QList<BlindLevelHelperModel> levelsOf(const QList<std::shared_ptr<BlindLevelHelperModel>>& list);
    static QList<PointsPerPlacementModel> pointsOf(const QList<std::shared_ptr<PointsPerPlacementModel>>& list);
    void templateLoaded(const QString& templateName);
    // Sends the validated request (or the template); the subclasses know the record.
    virtual bool runChecks(bool send, bool isTemplate, const QString& templateName) = 0;
    virtual const QList<GameTypeChoice>& gameTypes() const = 0;
    // A form's game types from the shell's list of them.
    template <class Choices>
    static QList<GameTypeChoice> choicesOf(const Choices& list)
    {
        QList<GameTypeChoice> out;
        for (const auto& c : list)
            out.append({ c.label, c.gameTypeID });
        return out;
    }
    bool sendOnConnection(const std::function<void(ServerConnection*)>& send);
    // A validator's verdict: its first failure is shown, else (when asked) its
    // request goes out as a create or as a template under that name.
    template <class Request, class Result>
    bool submit(const Result& result, bool send, bool isTemplate, const QString& templateName)
    {
        if (const auto* f = std::get_if<FormFailure>(&result)) {
            fail(*f);
            return false;
        }
        if (!send)
            return true;
        const Request& req = std::get<Request>(result);
        // Generic, so the connection is used where its type is complete.
        sendOnConnection([&](auto* c) {
            if (isTemplate) {
                m_savePending = true;
                MessageDispatcher_RoomGames::privateRooms_create_template(c->nio, c->playerID, req, templateName);
            } else {
                m_createPending = true;
                MessageDispatcher_RoomGames::privateRooms_create(c->nio, c->playerID, req);
            }
        });
        return true;
    }
    // The replies of this form's kind: the create query's, the create's and the
    // template's, each taken only for this form's room or request.
    struct ReplyEvents {
        QString query, success, fail, templateSaved, templateGot;
        QString addedKey;
    };
    template <class Query, class Success, class Fail, class Saved, class Template>
    void bindReplies(const ReplyEvents& e, std::function<void(const Template&)> apply)
    {
        bindTyped<std::shared_ptr<Query>>(e.query, [this](const std::shared_ptr<Query>& r) {
            if (r)
                afterQuery(r->roomID, r->isCanRake, r->isGSShuttingDown);
        });
        bindTyped<std::shared_ptr<Success>>(e.success, [this, key = e.addedKey](const std::shared_ptr<Success>& r) {
            if (r)
                onCreateSuccess(r->roomID, key);
        });
        bindTyped<std::shared_ptr<Fail>>(e.fail, [this](const std::shared_ptr<Fail>& r) {
            if (r)
                onCreateFail(r->roomID, r->message);
        });
        bindTyped<std::shared_ptr<Saved>>(e.templateSaved, [this](const std::shared_ptr<Saved>& r) {
            if (r)
                onTemplateSaved(r->roomID);
        });
        bindTyped<std::shared_ptr<Template>>(e.templateGot, [this, apply](const std::shared_ptr<Template>& t) {
            if (t && acceptsTemplate(t->tournamentID, t->roomTypeID))
                apply(*t);
        });
    }
    // The fields both kinds of template fill; the caller ends with templateLoaded.
    void applySharedTemplate(const TemplateModel_Tourney& t);
    void afterQuery(int roomID, bool isCanRake, bool isGSShuttingDown);
    void onCreateSuccess(int roomID, const QString& key);
    void onCreateFail(int roomID, const QString& message);
    void onTemplateSaved(int roomID);
    void onTemplateChosen(const std::shared_ptr<TourneyTemplateModel>& t);
    bool acceptsTemplate(int tournamentID, int roomTypeID);

    bool m_isSNG;
    bool m_isCanRake = false;
    QVariantMap m_fields;
    BlindSchedule m_blinds;
    FormFailure m_lastFailure;
    // What this form waits for: its create, its template save, one template.
    bool m_queryPending = false;
    bool m_createPending = false;
    bool m_savePending = false;
    int m_templateRequested = -1;
};

class PRAddMTT : public TourneyForm {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRAddMTT(QObject* parent = nullptr);
    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString title() const override;
    MttFormInput input() const;
    void applyTemplate(const TemplateModel_MTT& t);

protected:
    void initialize() override;
    bool runChecks(bool send, bool isTemplate, const QString& templateName) override;
    const QList<GameTypeChoice>& gameTypes() const override;
};

class PRAddSNG : public TourneyForm {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PRAddSNG(QObject* parent = nullptr);
    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(const QString& ipPort, int roomTypeID, int roomID, const QString& roomName);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }
    QString title() const override;
    SngFormInput input() const;
    void applyTemplate(const TemplateModel_SNG& t);

protected:
    void initialize() override;
    bool runChecks(bool send, bool isTemplate, const QString& templateName) override;
    const QList<GameTypeChoice>& gameTypes() const override;
};

} // namespace felt
