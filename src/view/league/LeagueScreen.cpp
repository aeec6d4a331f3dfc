/*
 * Wraps each row's texts in a ReportRow, replaces the list with them and then shows the content.
 */
#include "view/league/LeagueScreen.h"

namespace felt {

void LeagueScreen::showRows(const QList<QStringList>& texts)
{
    QList<ReportRow> rows;
    rows.reserve(texts.size());
    for (const QStringList& t : texts)
        rows.append(ReportRow { t, {}, false });
    setRows(std::move(rows));
    showContent();
}

} // namespace felt
