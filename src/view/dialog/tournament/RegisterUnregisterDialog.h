#pragma once

#include "models/EntranceTypeAllowedModel.h"
#include "models/HisEntryHelperModel.h"
#include "view/dialog/PopupLogic.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace felt {

struct T_RegisterQueryResponse;
struct T_UnregisterQueryResponse;

// Opened on every register-query and unregister-query reply: the player picks an
// entrance option and, in multi-entry tournaments, a number of entries, and sends
// the registration or unregistration. The server decides; the reply comes later
// as a server message.
class RegisterUnregisterDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tournamentName READ tournamentName NOTIFY setupChanged)
    Q_PROPERTY(QString regUnregLabel READ regUnregLabel NOTIFY setupChanged)
    Q_PROPERTY(QString entriesLabel READ entriesLabel NOTIFY setupChanged)
    Q_PROPERTY(QString singleOptionlobbyGridLabel READ singleOptionlobbyGridLabel NOTIFY setupChanged)
    Q_PROPERTY(bool singleOptionVisible READ singleOptionVisible NOTIFY setupChanged)
    Q_PROPERTY(bool listVisible READ listVisible NOTIFY setupChanged)
    Q_PROPERTY(bool registerVisible READ registerVisible NOTIFY setupChanged)
    Q_PROPERTY(bool unregisterVisible READ unregisterVisible NOTIFY setupChanged)
    Q_PROPERTY(bool entriesVisible READ entriesVisible NOTIFY setupChanged)
    Q_PROPERTY(int dialogHeight READ dialogHeight NOTIFY setupChanged)
    Q_PROPERTY(int numEntriesAllowed READ numEntriesAllowed NOTIFY setupChanged)
    Q_PROPERTY(QVariantList listCollection READ listCollection NOTIFY setupChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(int numericStepperMax READ numericStepperMax NOTIFY selectionChanged)
    Q_PROPERTY(int numEntries READ numEntries WRITE setNumEntries NOTIFY selectionChanged)
public:
    // One row of the look table: what the dialog shows in a state.
    struct Look {
        QString state;
        QString headingKey;
        bool entriesText = false;
        bool singleOption = false;
        bool list = false;
        bool registerButton = false;
        bool unregisterButton = false;
        bool entriesGroup = false;
        bool tall = false;
    };
    // The first state whose condition holds, tried in the table's order.
    static Look lookFor(bool singleEntry, bool oneOption, bool isRegister, int hisTotalEntries);

    explicit RegisterUnregisterDialog(QObject* parent = nullptr);

    // The root's reactions to the two query replies: a new dialog each time, over any open one.
    static QQuickItem* pop(const T_RegisterQueryResponse& r);
    static QQuickItem* pop(const T_UnregisterQueryResponse& r);

    void setup(int gameTypeID, int gameTourneyID, bool isRegister,
        QList<std::shared_ptr<EntranceTypeAllowedModel>> entranceTypesAllowedList, const QString& tournamentName,
        const QString& IP_Port, int numEntriesAllowed, int hisTotalEntries,
        const QList<std::shared_ptr<HisEntryHelperModel>>& hisEntryList);

    Q_INVOKABLE void listCmp_triggeredHandler(int index);
    Q_INVOKABLE void registerButton_clickHandler() { send(true); }
    Q_INVOKABLE void unregisterButton_clickHandler() { send(false); }
    Q_INVOKABLE void stepUp() { setNumEntries(m_numEntries + 1); }
    Q_INVOKABLE void stepDown() { setNumEntries(m_numEntries - 1); }

    QString tournamentName() const { return m_tournamentName; }
    QString regUnregLabel() const { return m_regUnregLabel; }
    QString entriesLabel() const { return m_entriesLabel; }
    QString singleOptionlobbyGridLabel() const { return m_singleOptionlobbyGridLabel; }
    bool singleOptionVisible() const { return m_look.singleOption; }
    bool listVisible() const { return m_look.list; }
    bool registerVisible() const { return m_look.registerButton; }
    bool unregisterVisible() const { return m_look.unregisterButton; }
    bool entriesVisible() const { return m_look.entriesGroup; }
    int dialogHeight() const { return m_look.tall ? 250 : 220; }
    int numEntriesAllowed() const { return m_numEntriesAllowed; }
    QVariantList listCollection() const;
    int selectedIndex() const { return m_selectedIndex; }
    int numericStepperMax() const { return m_numericStepperMax; }
    int numEntries() const { return m_numEntries; }
    // Held between 1 and the maximum; a maximum below 1 lowers it too (raised to 1 on sending).
    void setNumEntries(int n);

    bool isRegister() const { return m_isRegister; }
    int gameTourneyID() const { return m_gameTourneyID; }
    const QList<std::shared_ptr<EntranceTypeAllowedModel>>& entranceTypesAllowedList() const
    {
        return m_entranceTypesAllowedList;
    }
    std::shared_ptr<EntranceTypeAllowedModel> selectedEntranceTypeAllowedModel() const { return m_selected; }

signals:
    void setupChanged();
    void selectionChanged();

private:
    void send(bool isRegister);

    int m_gameTypeID = -1, m_gameTourneyID = -1;
    bool m_isRegister = true;
    QString m_tournamentName, m_IP_Port;
    int m_numEntriesAllowed = 0, m_hisTotalEntries = 0;
    QList<std::shared_ptr<EntranceTypeAllowedModel>> m_entranceTypesAllowedList;
    std::shared_ptr<EntranceTypeAllowedModel> m_selected;
    int m_selectedIndex = -1;
    QString m_singleOptionlobbyGridLabel, m_regUnregLabel, m_entriesLabel;
    int m_numericStepperMax = 0;
    int m_numEntries = 1;
    Look m_look;
};

} // namespace felt
