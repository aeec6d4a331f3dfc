#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace felt {

// The start-time display of a multi-table row: within the hour a clock and the minutes
// left, else the date. Ticks once a second until the start has passed; setting the
// start it already holds changes nothing.
class MttStartTicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double startDateTime READ startDateTime WRITE setStartDateTime NOTIFY startDateTimeChanged)
    Q_PROPERTY(QString text READ text NOTIFY displayChanged)
    Q_PROPERTY(bool clockShown READ clockShown NOTIFY displayChanged)
    Q_PROPERTY(bool ticking READ ticking NOTIFY displayChanged)
public:
    using Clock = std::function<qint64()>;
    explicit MttStartTicker(QObject* parent = nullptr);
    ~MttStartTicker() override;

    double startDateTime() const { return m_start; }
    void setStartDateTime(double ms);
    QString text() const { return m_text; }
    bool clockShown() const { return m_clock; }
    bool ticking() const { return m_ticker >= 0; }
    void tick();

    static void setClock(Clock c);
    static qint64 now();

signals:
    void startDateTimeChanged();
    void displayChanged();

private:
    void stop();
    double m_start = 0;
    QString m_text;
    bool m_clock = false;
    int m_ticker = -1;
};

} // namespace felt
