#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace felt {

// An amount that counts up towards its target in about three seconds, one
// step every five frames, paced by the measured frame rate. Its look is
// TickerLabelView.
class TickerLabel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(double amount READ shownAmount WRITE setAmount NOTIFY textChanged)
    Q_PROPERTY(QString postString READ postString WRITE setPostString NOTIFY textChanged)
public:
    static constexpr int FRAMES_PER_TICK = 5;
    static constexpr double SECONDS_TO_COMPLETE = 3;
    static constexpr double MIN_RATE = 0.01;

    explicit TickerLabel(QObject* parent = nullptr);
    ~TickerLabel() override;

    QString text() const { return m_text; }
    double shownAmount() const { return m_amount; }
    double targetAmount() const { return m_tickerAmount; }
    double rate() const { return m_rate; }
    QString postString() const { return m_postString; }

    void setAmount(double amount);
    void setPostString(const QString& s);
    Q_INVOKABLE void add(double amount);
    Q_INVOKABLE void reset();

    // One frame of the count (the frame clock calls it).
    void onFrame();

signals:
    void textChanged();

private:
    void refresh();
    void startTicking();
    void stopTicking();

    double m_amount = 0;
    double m_tickerAmount = 0;
    qint64 m_framesPassed = 0;
    double m_rate = MIN_RATE;
    QString m_postString;
    QString m_text;
    int m_frameHandler = 0;
};

} // namespace felt
