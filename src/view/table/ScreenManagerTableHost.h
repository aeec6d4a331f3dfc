#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/table/TableScreenHost.h"

#include <functional>

namespace felt {

// The table routing's screen services over the application's screen manager,
// alerts and pop-up layer. A table screen's look is its class name + "View";
// its logic gets view() with the six values right after creation.
class ScreenManagerTableHost : public TableScreenHost {
public:
    // Also tells the open-tables switcher how to reopen each kind of table screen.
    ScreenManagerTableHost();

    // The lobby layer sets these; unset, the screen manager's default screen
    // stands in.
    static inline std::function<ScreenConfigPtr()> lobbyScreenConfig;
    static inline std::function<ScreenConfigPtr()> roomsAndLeaguesScreenConfig;

    static ScreenConfigPtr configOf(const TableScreenSpec& spec);
    // The return from the background: every controller's open screen stops
    // its animations, shows the connecting overlay (not a fast-fold pool), is
    // bound again to its unsynchronised model, and the table is checked and
    // (not a pool) viewed again on the first connected connection.
    static void resyncTablesAfterWakeUp();

    void openTableScreen(const TableScreenSpec& spec, bool reuse) override;
    void closeScreen(const QString& tag, const QString& group) override;
    void openGroup(const QStringList& groups, const QString& fallbackScreen) override;
    void openLobbyScreen() override;
    int tableScreenCount() const override;
    bool isTableTopView() const override;
    bool isTableExists(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const override;
    void alert(const QString& message, const QString& title) override;
    void alertYesNo(const QString& message, const QString& title, std::function<void(bool)> callback) override;
    void showDialog(const QString& className, const QVariantList& setupArgs) override;

private:
    static ScreenConfigPtr fallback(const QString& name);
};

} // namespace felt
