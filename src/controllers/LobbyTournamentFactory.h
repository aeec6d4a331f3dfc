#pragma once

#include "controllers/LobbyRowList.h"
#include "models/LobbyTourneyGridRowModel.h"
#include "models/TournamentIconKeyModel.h"

namespace felt {

namespace detail {

struct TourneyRowTraits {
    static qint32 key(const LobbyTourneyGridRowModel& r) { return r.tournamentID; }
    static const QString& server(const LobbyTourneyGridRowModel& r) { return r.IP_Port; }
    static QList<QByteArray> roleNames();
    static QVariant field(const LobbyTourneyGridRowModel& r, int i);
};

// More players registered first.
struct SitnGoTraits : TourneyRowTraits {
    static bool less(const LobbyTourneyGridRowModel& a, const LobbyTourneyGridRowModel& b)
    {
        return a.enrolled > b.enrolled;
    }
};

// Earlier start first.
struct TournamentTraits : TourneyRowTraits {
    static bool less(const LobbyTourneyGridRowModel& a, const LobbyTourneyGridRowModel& b)
    {
        return a.startDateTime < b.startDateTime;
    }
};

template <class Traits>
class TourneyRowList : public LobbyRowList<LobbyTourneyGridRowModel, Traits> {
public:
    using LobbyRowList<LobbyTourneyGridRowModel, Traits>::LobbyRowList;
    using RowPtr = std::shared_ptr<LobbyTourneyGridRowModel>;
    using Rows = QList<RowPtr>;

    void add(const RowPtr& row) { this->addRow(row); }
    void update(const RowPtr& row) { this->updateRow(row); }
    void addTourneys(const Rows& rows) { this->addRows(rows); }
    // A list push from one server: removeTourneys(IP_Port) then addTourneys(rows), announced as one change.
    void pushTourneys(const QString& IP_Port, const Rows& rows) { this->replaceServerRows(IP_Port, rows); }
    RowPtr getTourney(qint32 tournamentID) const { return this->find(tournamentID); }
    const Rows& getTourneys() const { return this->listedRows(); }
    void remove(qint32 tournamentID) { this->removeKey(tournamentID); }
    void removeTourneys(const QString& IP_Port) { this->removeServerRows(IP_Port); }
    void clear() { this->clearRows(); }
    void updateText() { this->updateTextAll(); }

    // A state push: the state and its texts change, the row keeps its place. Null when not listed.
    RowPtr setTournamentState(qint32 tournamentID, qint32 tournamentState)
    {
        return this->changeRow(tournamentID, [&](LobbyTourneyGridRowModel& r) {
            r.tournamentState = tournamentState;
            r.updateText();
        });
    }
    // An enrolment push: the counts and the texts made from them change, the row keeps its place.
    RowPtr setEnrolled(qint32 tournamentID, qint32 players, qint32 entries)
    {
        return this->changeRow(tournamentID, [&](LobbyTourneyGridRowModel& r) {
            r.enrolled = players;
            r.entries = entries;
            r.updateText();
        });
    }
};

} // namespace detail

// The sit-and-goes of one lobby, unique by tournamentID, more registered players first.
class LobbySitnGoFactory : public detail::TourneyRowList<detail::SitnGoTraits> {
public:
    using TourneyRowList::TourneyRowList;
};

// The multi-table tournaments of one lobby, unique by tournamentID, earliest start first.
// Also holds the icon legend that every lobby shares.
class LobbyTournamentFactory : public detail::TourneyRowList<detail::TournamentTraits> {
public:
    using TourneyRowList::TourneyRowList;
    using IconKeys = QList<std::shared_ptr<TournamentIconKeyModel>>;

    // The legend as the last icon-key reply gave it; lobby teardowns leave it.
    static const IconKeys& tournamentIconKeys() { return iconKeys(); }
    static void setTournamentIconKeys(const IconKeys& keys) { iconKeys() = keys; }
    static std::shared_ptr<TournamentIconKeyModel> getTournamentIconKeyModel(qint32 id);
    // The legend entries of a row's icon ids: each known entry once, in order of first mention.
    static IconKeys getTournamentIconKeyModels(const QList<qint32>& ids);

private:
    static IconKeys& iconKeys();
};

} // namespace felt
