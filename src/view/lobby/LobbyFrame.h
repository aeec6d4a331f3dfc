#pragma once

#include "view/bbj/BBJLobby.h"
#include "view/lobby/LobbyGameFilter.h"
#include "view/lobby/LobbyListRules.h"
#include "view/privateRoom/RoomScreen.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

namespace felt {

class Lobby;
struct LobbyTourneyGridRowModel;
struct RoomSpecificListener;

// What the public, room and league lobbies share: the live lists of one room's
// Lobby with their pickers, filters, captions and counts, the jackpot banner,
// the tab bar over the content groups (the tab chosen last is chosen again
// when the bar is made anew), and what a tap and a long press on a row do.
class LobbyFrame : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int selectedTabIndex READ selectedTabIndex NOTIFY selectedTabChanged)
    Q_PROPERTY(QString tabBar_savedLabel READ savedLabel NOTIFY selectedTabChanged)
    Q_PROPERTY(felt::BBJLobby* bbjWidget READ bbjWidget CONSTANT)
    Q_PROPERTY(LobbyGameFilter* ringGames READ ringGames CONSTANT)
    Q_PROPERTY(LobbyGameFilter* sngs READ sngs CONSTANT)
    Q_PROPERTY(LobbyGameFilter* mtts READ mtts CONSTANT)
    Q_PROPERTY(LobbyGameFilter* slotLottoGames READ slotLottoGames CONSTANT)
    Q_PROPERTY(QString tablesName READ tablesName NOTIFY listsChanged)
    Q_PROPERTY(int tablesNum READ tablesNum NOTIFY listsChanged)
    Q_PROPERTY(QString sngsName READ sngsName NOTIFY listsChanged)
    Q_PROPERTY(int sngsNum READ sngsNum NOTIFY listsChanged)
    Q_PROPERTY(QString mttsName READ mttsName NOTIFY listsChanged)
    Q_PROPERTY(int mttsNum READ mttsNum NOTIFY listsChanged)
    Q_PROPERTY(QString slotLottoGamesName READ slotLottoGamesName NOTIFY listsChanged)
    Q_PROPERTY(int slotLottoGamesNum READ slotLottoGamesNum NOTIFY listsChanged)
    Q_PROPERTY(QStringList ringGamePickerList READ ringGamePickerList CONSTANT)
    Q_PROPERTY(QStringList sngsGameType_PickerList READ sngsGameTypePickerList CONSTANT)
    Q_PROPERTY(QStringList mttsGameType_PickerList READ mttsGameTypePickerList CONSTANT)
    Q_PROPERTY(QStringList tournamentStatePickerList READ tournamentStatePickerList NOTIFY textsChanged)
    Q_PROPERTY(QVariantList pickerIndexes READ pickerIndexes NOTIFY listsChanged)
public:
    // The pickers, numbered alike in every lobby (a lobby without the fast-fold
    // list ignores its picker).
    enum Picker { RingPicker, FastPicker, SngGameTypePicker, SngStatePicker, MttGameTypePicker, MttStatePicker };
    Q_ENUM(Picker)

    ~LobbyFrame() override;

    void creationComplete() override;
    void dispose() override;

    // A tab the player chose; ignored until the screen has been created.
    Q_INVOKABLE void tabBar_changeHandler(int index);
    Q_INVOKABLE void setPickerIndex(int picker, int index);
    // Taps and long presses on shown rows (rows of the filtered views).
    Q_INVOKABLE void ringGameTapped(int row);
    Q_INVOKABLE void ringGameLongPressed(int row);
    Q_INVOKABLE void sngTapped(int row);
    Q_INVOKABLE void sngLongPressed(int row);
    Q_INVOKABLE void mttTapped(int row);
    Q_INVOKABLE void mttLongPressed(int row);
    Q_INVOKABLE void slotLottoTapped(int row);
    Q_INVOKABLE void slotLottoLongPressed(int row);

    // A tap on a tournament row (also used by detail dialogs).
    static void viewTournament(const LobbyTourneyGridRowModel& row);

    QVariantList tabs() const { return m_tabs; }
    int selectedTabIndex() const { return m_selectedTab; }
    QString savedLabel() const { return m_savedLabel; }
    BBJLobby* bbjWidget() { return &m_bbj; }
    LobbyGameFilter* ringGames() { return &m_ring; }
    LobbyGameFilter* sngs() { return &m_sng; }
    LobbyGameFilter* mtts() { return &m_mtt; }
    LobbyGameFilter* slotLottoGames() { return &m_slot; }
    QString tablesName() const { return captionOf(LobbyListRules::ListKind::Ring); }
    int tablesNum() const { return m_ring.count(); }
    QString sngsName() const { return captionOf(LobbyListRules::ListKind::SitnGo); }
    int sngsNum() const { return m_sng.count(); }
    QString mttsName() const { return captionOf(LobbyListRules::ListKind::Tournament); }
    int mttsNum() const { return m_mtt.count(); }
    QString slotLottoGamesName() const { return captionOf(LobbyListRules::ListKind::SlotLotto); }
    int slotLottoGamesNum() const { return m_slot.count(); }
    QStringList ringGamePickerList() const;
    QStringList sngsGameTypePickerList() const;
    QStringList mttsGameTypePickerList() const;
    QStringList tournamentStatePickerList() const;
    QVariantList pickerIndexes() const;
    std::shared_ptr<Lobby> lobby() const { return m_lobby; }
    bool isCreated() const { return m_created; }

signals:
    void tabsChanged();
    // Apart from the tabs: a tab bar's buttons are not made again when only the choice moves.
    void selectedTabChanged();
    void listsChanged();

protected:
    // `withFast`: the lobby shows the fast-fold list.
    explicit LobbyFrame(bool withFast, QObject* parent = nullptr);

    // The room's lists: its room listener, the list events, the views over its
    // Lobby on their first picker entries, and the jackpot banner.
    void openLobby(int roomTypeID, int roomID);
    // The content group of a tab tag, or none.
    virtual QString groupOfTag(const QString& tag) const = 0;
    // Run after the player chose a tab and its group shows.
    virtual void tabChosen(const QString&) {}
    // The host flag the detail dialogs of the rows get.
    virtual bool rowsForHost() const { return false; }

    // The tab bar of these tags, the tab chosen last selected (else the first).
    void setTabs(const QStringList& tags);
    void clearTabs();
    bool hasTab(const QString& tag) const { return indexOfTab(tag) >= 0; }
    // Shows the tab's group and marks the tab when the bar has it.
    void showTab(const QString& tag);
    void rememberTab(const QString& tag) { m_savedLabel = tag; }

    QString captionOf(LobbyListRules::ListKind kind) const { return m_captions[int(kind)]; }
    void refreshLists();
    // A list event's refresh: many events of one turn of the event loop make one.
    void queueRefresh();

    LobbyGameFilter m_fast;

private:
    int indexOfTab(const QString& tag) const;
    void bindListEvents();
    void unbindListEvents();

    const bool m_withFast;
    bool m_created = false;
    bool m_refreshQueued = false;
    int m_roomTypeID = 0;
    int m_roomID = -1;
    std::shared_ptr<Lobby> m_lobby;
    std::shared_ptr<RoomSpecificListener> m_roomListener;
    QVariantList m_tabs;
    int m_selectedTab = 0;
    QString m_savedLabel;
    BBJLobby m_bbj;
    LobbyGameFilter m_ring, m_sng, m_mtt, m_slot;
    int m_pickers[6] = { 0, 0, 0, LobbyListRules::DEFAULT_STATE_INDEX, 0, LobbyListRules::DEFAULT_STATE_INDEX };
    QString m_captions[5];
};

} // namespace felt
