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
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY listChanged)
public:
    using PanelScreen::PanelScreen;

    ReportListModel* listCollection() { return &m_list; }
    const ReportListModel& rows() const { return m_list; }
    bool isNoRecords() const { return m_noRecords; }

signals:
    void listChanged();

protected:
    void setRows(QList<ReportRow> rows)
    {
        m_list.reset(std::move(rows));
        m_noRecords = m_list.count() == 0;
        emit listChanged();
    }
    // Rows of the records (none null), in their order, each worked out by `make`
    // only when it is shown or read: a long reply formats none it doesn't show.
    template <class T, class F>
    void setRecords(const QList<std::shared_ptr<T>>& records, F make)
    {
        m_list.reset(int(records.size()), [records, make](int i) { return make(*records.at(i)); });
        m_noRecords = records.isEmpty();
        emit listChanged();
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
    bool m_noRecords = false;
};

} // namespace felt
