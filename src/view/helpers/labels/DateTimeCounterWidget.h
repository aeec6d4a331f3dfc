#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace felt {

// A countdown to a moment (or a count-up since it), refreshed once a second
// on the frame clock. Its look is DateTimeCounterWidgetView.
class DateTimeCounterWidget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(int tweenID READ tweenID NOTIFY textChanged)
public:
    using Clock = std::function<qint64()>;
    explicit DateTimeCounterWidget(QObject* parent = nullptr);
    ~DateTimeCounterWidget() override;

    Q_INVOKABLE void setup(double startDateMs, const QString& prependString = QString(),
        bool countForwardInstead = false);
    QString text() const { return m_text; }
    int tweenID() const { return m_tweenID; }

    // Device clock in ms since 1970; tests install their own.
    static void setClock(Clock clock);

signals:
    void textChanged();

private:
    void tick();

    double m_startDate = 0;
    QString m_prepend;
    bool m_forward = false;
    int m_tweenID = -1;
    QString m_text;
};

// A running clock: shows the given moment and adds a second each second of
// the frame clock (it does not read the device clock).
class DateTimeWidget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit DateTimeWidget(QObject* parent = nullptr);
    ~DateTimeWidget() override;

    Q_INVOKABLE void setup(double startDateTimeMs);
    QString text() const { return m_text; }
    double startDateTime() const { return m_startDateTime; }

    // "Wed Mar 05 2025 14:03:09 GMT+0100" style text in local time.
    static QString dateText(double ms);

signals:
    void textChanged();

private:
    void tick();

    double m_startDateTime = 0;
    int m_tweenID = -1;
    QString m_text;
};

} // namespace felt
