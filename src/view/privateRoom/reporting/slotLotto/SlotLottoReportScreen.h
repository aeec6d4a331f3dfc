#pragma once

#include "view/helpers/screenManager/ScreenLogic.h"

#include <QVariantList>

namespace felt {

struct RoomSpecificListener;

// What the four lottery report screens share: the header's menu and close,
// the device keys, and the rows the list shows.
class SlotLottoReportScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the lottery report screens")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY rowsChanged)
public:
    using ScreenLogic::ScreenLogic;
    ~SlotLottoReportScreen() override;

    QVariantList rows() const { return m_rows; }
    bool isNoRecords() const { return m_isNoRecords; }
    Q_INVOKABLE void closeButton();
    Q_INVOKABLE void menuButton();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE virtual void refresh() {}
    Q_INVOKABLE virtual void tapRow(int index) { Q_UNUSED(index); }
    void dispose() override;

signals:
    void rowsChanged();

protected:
    void setRows(const QVariantList& rows, bool noRecords);
    void listenForRoom(qint32 roomTypeID, qint32 roomID);

private:
    QVariantList m_rows;
    bool m_isNoRecords = false;
    std::shared_ptr<RoomSpecificListener> m_roomListener;
};

} // namespace felt
