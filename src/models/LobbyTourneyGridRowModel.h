#pragma once

#include "models/LazyTexts.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

class WireReader;
struct EntranceTypeModel;

// One sit-and-go or multi-table tournament of a lobby list.
struct LobbyTourneyGridRowModel {
    qint32 tournamentTypeID = 0;
    qint32 tournamentID = -1;
    qint32 roomTypeID = 0;
    qint32 roomID = 0;
    qint32 gameTypeID = -1;
    qint32 tournamentState = 0;
    QString tournamentName;
    qint32 enrolled = 0;
    qint32 entries = 0; // re-entries included
    qint32 maxEntrants = 0;
    qint32 playersPerTable = 0;
    QList<std::shared_ptr<EntranceTypeModel>> entranceTypesAllowed;
    double startDateTime = 0; // ms since 1970 UTC
    QString IP_Port;          // the connection that delivered the row
    QList<qint32> iconKeys;
    quint32 labelColor = 0; // RGB of the name
    double gold = 0;
    bool isRanked = false;

    // The display texts, made when first asked for (a view asks only for the rows it
    // shows) and made again after a change of their values or of the language.
    const QString& enrolledText() const { return texts().enrolledText; }
    const QString& gameTypeString() const { return texts().gameTypeString; }
    const QString& tournamentStateString() const { return texts().tournamentStateString; }
    const QString& entranceTypesString() const { return texts().entranceTypesString; }
    const QString& gameStructureString() const { return texts().gameStructureString; }
    const QString& gameStructureSmallerString() const { return texts().gameStructureSmallerString; }
    const QString& mttEnrolledEntriesString() const { return texts().mttEnrolledEntriesString; }
    bool hasTexts() const { return m_texts.made() != nullptr; }
    // All texts again, in the current language, when next asked for.
    void updateText() { m_texts.reset(); }

    // The least bytes one row takes (empty name, no options, no icons).
    static constexpr qsizetype MIN_BYTES = 6 * 4 + 4 + 4 * 4 + 4 + 8 + 4 + 4 + 8 + 4;
    // One row as the lists carry it; the address key is the receiving connection's.
    static std::shared_ptr<LobbyTourneyGridRowModel> parse(const QString& IP_Port, WireReader& r);

private:
    struct Texts {
        QString enrolledText;
        QString gameTypeString;
        QString tournamentStateString;
        QString entranceTypesString;
        QString gameStructureString;
        QString gameStructureSmallerString;
        QString mttEnrolledEntriesString;
    };
    const Texts& texts() const;
    LazyTexts<Texts> m_texts;
};

} // namespace felt

// Moved as bytes in row lists (see the ring row).
Q_DECLARE_TYPEINFO(std::shared_ptr<felt::LobbyTourneyGridRowModel>, Q_RELOCATABLE_TYPE);
