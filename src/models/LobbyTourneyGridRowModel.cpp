/*
 * Decodes one tournament row of a lobby list and builds its display texts together at the first
 * request. The texts are then cached, and no single one can be mended as in the ring row. Code
 * that changes enrolled, entries, the state or the options must therefore call updateText, or the
 * old wording stays.
 */
#include "models/LobbyTourneyGridRowModel.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "models/EntranceTypeModel.h"
#include "wire/WireReader.h"

#include <QStringList>

namespace felt {

const LobbyTourneyGridRowModel::Texts& LobbyTourneyGridRowModel::texts() const
{
    return m_texts.get([this] {
        Texts t;
        t.enrolledText = QString::number(enrolled) + QLatin1Char('/') + QString::number(maxEntrants);
        t.gameTypeString = GameConstants::getGameTypeString(gameTypeID);
        t.tournamentStateString = GameConstants::getTournamentStateString(gameTypeID, enrolled, maxEntrants, tournamentState);
        QStringList labels;
        // The option list is public, so the test for null stays even though parse leaves out empty
        // options.
        for (const auto& option : entranceTypesAllowed)
            if (option)
                labels.append(option->getLobbyGridLabel());
        t.entranceTypesString = labels.join(QStringLiteral(", "));
        t.gameStructureString = GameConstants::getGameStructureString_usingGameTypeID(gameTypeID);
        t.gameStructureSmallerString = GameConstants::getGameStructureSmallerString(gameTypeID);
        // Equal numbers mean there are no re-entries to show: 40 and 40 take the short text, while
        // 40 and 55 take the one that names both.
        t.mttEnrolledEntriesString = enrolled == entries
            ? LocCount(QStringLiteral("mttEnrolledEntriesString"), {QString::number(enrolled)}, {1})
            : LocCount(QStringLiteral("mttEnrolledEntriesString_withEntries"),
                  {QString::number(enrolled), QString::number(entries)}, {1});
        return t;
    });
}

std::shared_ptr<LobbyTourneyGridRowModel> LobbyTourneyGridRowModel::parse(const QString& IP_Port, WireReader& r)
{
    auto m = std::make_shared<LobbyTourneyGridRowModel>();
    m->tournamentTypeID = r.readInt();
    m->tournamentID = r.readInt();
    m->roomTypeID = r.readInt();
    m->roomID = r.readInt();
    m->gameTypeID = r.readInt();
    m->tournamentState = r.readInt();
    m->tournamentName = r.readString(TextKind::Title);
    m->enrolled = r.readInt();
    m->entries = r.readInt();
    m->maxEntrants = r.readInt();
    m->playersPerTable = r.readInt();
    // An option without a body of its own (no record) is left out.
    const auto options = r.readList(EntranceTypeModel::MIN_WIRE_BYTES, [](WireReader& in) { return EntranceTypeModel::parse(in); });
    // Filtering waits until the list is read in full, because an option that yields no record
    // still has its place in the list's count.
    for (const auto& option : options)
        if (option)
            m->entranceTypesAllowed.append(option);
    m->startDateTime = r.readDouble();
    m->IP_Port = IP_Port;
    m->iconKeys = r.readList(WireReader::INT, [](WireReader& in) { return in.readInt(); });
    // The wire integer is signed; the cast keeps its bits, so -1 becomes 0xFFFFFFFF.
    m->labelColor = quint32(r.readInt());
    m->gold = r.readUnsignedMoney();
    m->isRanked = r.readBool();
    return m;
}

} // namespace felt
