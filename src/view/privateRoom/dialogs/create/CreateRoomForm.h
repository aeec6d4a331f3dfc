/*
 * Offers room creation to QML as one set of properties, with the room type fixed at construction:
 * 2 for CreatePR and 3 for CreateLeague. Each group of properties has its own change signal: the
 * template list, the chosen template, the price preview, the inputs and the errors. Changes run
 * from the list to the chosen template to the preview, and the typed tax feeds the preview as
 * well. create reads the inputs, reports the first field that fails, and sends nothing while an
 * earlier request is unanswered.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QStringList>

#include <memory>

namespace felt {

struct PrivateRoomTemplate;
struct PrivateRoom_CreateNewRoom_Query_Response;

// The form that creates a private room (CreatePR) or a league (CreateLeague) from
// one of the server's templates, then enters the new room.
class CreateRoomForm : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CreatePR or CreateLeague")
    Q_PROPERTY(int roomTypeID READ roomTypeID CONSTANT)
    Q_PROPERTY(bool isLeague READ isLeague CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString goldAvailableString READ goldAvailableString NOTIFY templatesChanged)
    Q_PROPERTY(QStringList templateNames READ templateNames NOTIFY templatesChanged)
    Q_PROPERTY(int templatesLength READ templatesLength NOTIFY templatesChanged)
    Q_PROPERTY(int templateIndex READ templateIndex WRITE setTemplateIndex NOTIFY templateChanged)
    Q_PROPERTY(QString rakeMessage READ rakeMessage NOTIFY templateChanged)
    Q_PROPERTY(QString roomLength READ roomLength NOTIFY templateChanged)
    Q_PROPERTY(QString gold_createRoomString READ goldCreateRoomString NOTIFY templateChanged)
    Q_PROPERTY(QString gold_joinRoom READ goldJoinRoom NOTIFY previewChanged)
    Q_PROPERTY(QString gold_ringGameHand READ goldRingGameHand NOTIFY previewChanged)
    Q_PROPERTY(QString gold_joinTourney READ goldJoinTourney NOTIFY previewChanged)
    Q_PROPERTY(QString roomName MEMBER m_roomName NOTIFY inputsChanged)
    Q_PROPERTY(QString hostTax READ hostTax WRITE setHostTax NOTIFY inputsChanged)
    Q_PROPERTY(QString payoutList MEMBER m_payoutList NOTIFY inputsChanged)
    Q_PROPERTY(bool isHostPayGoldForPlayers MEMBER m_hostPays NOTIFY inputsChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString hostTaxError READ hostTaxError NOTIFY errorsChanged)
    Q_PROPERTY(QString payoutError READ payoutError NOTIFY errorsChanged)
public:
    explicit CreateRoomForm(int roomTypeID, QObject* parent = nullptr);
    ~CreateRoomForm() override;

    QString groupName() const override { return ScreenConfigGroupNames::getRoomTypeID(m_roomTypeID); }
    int roomTypeID() const { return m_roomTypeID; }
    // Type 3 turns on the league-only parts: the payout check in create, the payout creator and
    // the league texts.
    bool isLeague() const { return m_roomTypeID == 3; }
    QString title() const;

    void creationComplete() override;
    void dispose() override;

    // Checks the inputs in order and sends the request; the field in error is named
    // by fieldInError (empty when nothing failed or nothing was checked).
    Q_INVOKABLE void create(const QString& namePrompt = QString());
    Q_INVOKABLE void hostTaxHelp();
    // The league form's payout creator: its rows replace the whole payout text.
    Q_INVOKABLE void openPayoutCreator();

    QString goldAvailableString() const;
    QStringList templateNames() const;
    int templatesLength() const { return int(m_templates.size()); }
    int templateIndex() const { return m_templateIndex; }
    void setTemplateIndex(int i);
    QString rakeMessage() const { return m_rakeMessage; }
    QString roomLength() const { return m_roomLength; }
    QString goldCreateRoomString() const { return m_goldCreateRoomString; }
    // The three prices are stored as finished text with the tax worked in, so they are empty until
    // a template has been applied.
    QString goldJoinRoom() const { return m_preview[0]; }
    QString goldRingGameHand() const { return m_preview[1]; }
    QString goldJoinTourney() const { return m_preview[2]; }
    QString hostTax() const { return m_hostTax; }
    // Has a setter, unlike the other typed inputs, because each edit must also refresh the preview
    // and the tax error.
    void setHostTax(const QString& t);
    QString nameError() const { return m_nameError; }
    QString hostTaxError() const { return m_hostTaxError; }
    QString payoutError() const { return m_payoutError; }
    // True from the sending of a create request until its reply or a gold shortage arrives.
    bool isOutstanding() const { return m_outstanding; }
    QString fieldInError() const { return m_fieldInError; }

signals:
    // Also announces goldAvailableString, which arrives in the same reply as the templates.
    void templatesChanged();
    void templateChanged();
    void previewChanged();
    // The MEMBER properties emit this themselves when QML writes a new value. C++ code that
    // assigns such a field directly must emit it, as the payout creator's callback does for
    // m_payoutList.
    void inputsChanged();
    void errorsChanged();
    // The form scrolls to the field and gives it the focus.
    void focusField(const QString& field);

protected:
    void initialize() override;
    QStringList closeGroups() const override;

private:
    void applyTemplate();
    // Needs a chosen template, and must run after a change of either the template or the tax.
    void recomputePreview();
    void fail(const QString& field, const QString& error);
    void clearErrors();

    int m_roomTypeID;
    double m_goldAvailable = 0;
    // Holds no null entries; the index of a template here is also its index in templateNames.
    QList<std::shared_ptr<PrivateRoomTemplate>> m_templates;
    // -1 means that none is chosen yet, and create then returns without checking the inputs.
    int m_templateIndex = -1;
    QString m_rakeMessage, m_roomLength, m_goldCreateRoomString;
    QString m_preview[3];
    QString m_roomName, m_hostTax, m_payoutList;
    bool m_hostPays = false;
    QString m_nameError, m_hostTaxError, m_payoutError, m_fieldInError;
    // Guards against a second request, and also decides whether this form reacts to a create reply
    // or a gold shortage at all.
    bool m_outstanding = false;
};

// The private room form, type 2. The static getTag lets screenConfig name the screen before a form
// exists, and tag returns the same text, so the two cannot drift apart.
class CreatePR : public CreateRoomForm {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CreatePR(QObject* parent = nullptr)
        : CreateRoomForm(2, parent)
    {
    }
    static QString getTag() { return QStringLiteral("CreatePR"); }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
};

// The league form, type 3, which adds the payout text to what create checks and sends. Its tag
// differs from that of CreatePR, so the two screens are told apart.
class CreateLeague : public CreateRoomForm {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CreateLeague(QObject* parent = nullptr)
        : CreateRoomForm(3, parent)
    {
    }
    static QString getTag() { return QStringLiteral("CreateLeague"); }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
};

} // namespace felt
