#pragma once

#include "view/dialog/PopupLogic.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/RoomScreen.h"

#include <QVariantList>

#include <memory>

namespace felt {

struct TourneyTemplateModel;

// The host's saved templates of one room type and kind, each selected into the
// form that opened the list or deleted. The list belongs to that form: its tag
// names the form, so a list held for another form or kind is never reused.
class TemplateTourneyView : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listChanged)
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY listChanged)
    Q_PROPERTY(bool isSNG READ isSNG NOTIFY listChanged)
public:
    explicit TemplateTourneyView(QObject* parent = nullptr);
    ~TemplateTourneyView() override;

    static QString getTag(int roomTypeID, bool isSNG, const QString& requester);
    static ScreenConfigPtr screenConfig(int roomTypeID, bool isSNG, const QString& requester);
    QString tag() const override { return getTag(m_roomTypeID, m_isSNG, m_requester); }
    QString groupName() const override { return ScreenConfigGroupNames::getRoomTypeID(m_roomTypeID); }
    void setup(int roomTypeID, bool isSNG, const QString& requester);
    void creationComplete() override;

    Q_INVOKABLE void load();
    Q_INVOKABLE void selectRow(int row);
    Q_INVOKABLE void deleteRow(int row);

    QVariantList rows() const;
    bool isNoRecords() const { return m_isNoRecords; }
    bool isSNG() const { return m_isSNG; }
    int count() const { return int(m_list.size()); }

signals:
    void listChanged();

protected:
    void initialize() override;

private:
    int m_roomTypeID = 2;
    bool m_isSNG = false;
    QString m_requester;
    QList<std::shared_ptr<TourneyTemplateModel>> m_list;
    bool m_isNoRecords = false;
    bool m_loadPending = false;
    bool m_deletePending = false;
};

// Asks the name a template is saved under; a name that is given goes out
// through `nameEntered`, then the dialog closes.
class TemplateTourneyCreateDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
public:
    using PopupLogic::PopupLogic;
    static TemplateTourneyCreateDialog* pop();

    Q_INVOKABLE void ok(const QString& name);
    Q_INVOKABLE void cancel() { close(); }
    QString nameError() const { return m_nameError; }

signals:
    void changed();
    void nameEntered(const QString& name);

private:
    QString m_nameError;
};

} // namespace felt
