#pragma once

#include "view/helpers/panelScreens/PanelScreen.h"
#include "view/helpers/panelScreens/ReportListModel.h"

namespace felt {

// A frame screen with one list: its rows and the no-records flag of the latest reply.
class PanelListScreen : public PanelScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the frame of the one-list report screens")
    Q_PROPERTY(QObject* listCollection READ listCollection CONSTANT)
public:
    using PanelScreen::PanelScreen;

    ReportListModel* listCollection() { return &m_list; }
    const ReportListModel& rows() const { return m_list; }

protected:
    void setRows(QList<ReportRow> rows)
    {
        m_list.reset(std::move(rows));
        listShown(m_list.count());
    }
    // Rows of plain texts, one list of label texts a row.
    void setTextRows(const QList<QStringList>& texts)
    {
        QList<ReportRow> rows;
        rows.reserve(texts.size());
        for (const QStringList& t : texts)
            rows.append(ReportRow { t, {}, false });
        setRows(std::move(rows));
    }
    // Rows of the records (none null), in their order, each worked out by `make`
    // only when it is shown or read: a long reply formats none it doesn't show.
    template <class T, class F>
    void setRecords(const QList<std::shared_ptr<T>>& records, F make)
    {
        m_list.reset(int(records.size()), [records, make](int i) { return make(*records.at(i)); });
        listShown(records.size());
    }
    // Rows of the non-null records, in their order.
    template <class T, class F>
    static QList<ReportRow> rowsOf(const QList<std::shared_ptr<T>>& records, F make)
    {
        QList<ReportRow> out;
        out.reserve(records.size());
        for (const auto& r : records)
            if (r)
                out.append(make(*r));
        return out;
    }

private:
    ReportListModel m_list;
};

} // namespace felt
