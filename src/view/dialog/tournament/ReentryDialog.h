#pragma once

#include "models/EntranceTypeAllowedModel.h"
#include "view/dialog/PopupLogic.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace felt {

struct T_ReentryQueryResponse;

// The re-entry choice: the entrance options the server allows for a re-entry; OK
// sends the re-entry with the chosen one.
class ReentryDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tournamentName READ tournamentName NOTIFY setupChanged)
    Q_PROPERTY(QString singleOptionlobbyGridLabel READ singleOptionlobbyGridLabel NOTIFY setupChanged)
    Q_PROPERTY(bool isSingleEntryOption READ isSingleEntryOption NOTIFY setupChanged)
    Q_PROPERTY(QVariantList listCollection READ listCollection NOTIFY setupChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
public:
    explicit ReentryDialog(QObject* parent = nullptr);

    // The root's reaction to the re-entry query reply: a new choice over any open one.
    static QQuickItem* pop(const T_ReentryQueryResponse& r);

    void setup(int gameTypeID, int gameTourneyID, const QList<std::shared_ptr<EntranceTypeAllowedModel>>& list,
        const QString& tournamentName, const QString& IP_Port);
    Q_INVOKABLE void listCmp_triggeredHandler(int index);
    // OK: checks the choice, sends the re-entry and closes.
    Q_INVOKABLE void reentryButton_clickHandler();
    Q_INVOKABLE void cancel() { close(); }

    QString tournamentName() const { return m_tournamentName; }
    QString singleOptionlobbyGridLabel() const { return m_singleOptionlobbyGridLabel; }
    bool isSingleEntryOption() const { return m_entranceTypesAllowedList.size() == 1; }
    QVariantList listCollection() const;
    int selectedIndex() const { return m_selectedIndex; }
    std::shared_ptr<EntranceTypeAllowedModel> selectedEntranceTypeAllowedModel() const { return m_selected; }

signals:
    void setupChanged();
    void selectionChanged();

private:
    int m_gameTypeID = -1, m_gameTourneyID = -1;
    QList<std::shared_ptr<EntranceTypeAllowedModel>> m_entranceTypesAllowedList;
    QString m_tournamentName, m_IP_Port, m_singleOptionlobbyGridLabel;
    std::shared_ptr<EntranceTypeAllowedModel> m_selected;
    int m_selectedIndex = -1;
};

} // namespace felt
