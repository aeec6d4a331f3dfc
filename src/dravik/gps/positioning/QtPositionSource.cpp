/*
 * Turns the signals of Qt Positioning into the two callbacks of a PositionSource. The exported
 * factory picks an NMEA replay or the default source and wraps it. The constructor connects the
 * signals, so a fix or failure raised while start runs already finds its handler.
 */
#include "dravik/gps/positioning/QtPositionSource.h"

#include <QGeoPositionInfoSource>
#include <QVariantMap>

namespace felt {

QtPositionSource::QtPositionSource(QGeoPositionInfoSource* source, Handlers handlers)
    : m_source(source)
{
    QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source,
        [position = std::move(handlers.position)](const QGeoPositionInfo& info) {
            // A report without a valid timestamp or coordinate is dropped, and an empty handler is
            // not called.
            if (info.isValid() && position)
                position(info.coordinate().latitude(), info.coordinate().longitude());
        });
    QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, source,
        [failed = std::move(handlers.failed)](QGeoPositionInfoSource::Error e) {
            // A position timed out is a slow fix, not a missing source.
            if (e == QGeoPositionInfoSource::UpdateTimeoutError || e == QGeoPositionInfoSource::NoError)
                return;
            if (failed)
                failed();
        });
}

// Defined here because the unique_ptr needs the complete Qt type to delete the source.
QtPositionSource::~QtPositionSource() = default;

bool QtPositionSource::start(int intervalMs)
{
    m_source->setUpdateInterval(intervalMs);
    m_source->startUpdates();
    return m_source->error() == QGeoPositionInfoSource::NoError;
}

void QtPositionSource::stop() { m_source->stopUpdates(); }

} // namespace felt

felt::PositionSource* felt_make_position_source(const QString& nmeaFile, felt::PositionSource::Handlers handlers)
{
    QGeoPositionInfoSource* source = nullptr;
    if (!nmeaFile.isEmpty())
        source = QGeoPositionInfoSource::createSource(
            QStringLiteral("nmea"), { { QStringLiteral("nmea.source"), nmeaFile } }, nullptr);
    // Reached with null when no file was named or the replay source could not be created.
    if (!source)
        source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    return source ? new felt::QtPositionSource(source, std::move(handlers)) : nullptr;
}
