/*
 * Wraps an owned Qt source behind the PositionSource interface and exports the factory for it.
 */
#pragma once

#include "dravik/gps/PositionSource.h"

#include <memory>

class QGeoPositionInfoSource;

namespace felt {

// A position source of Qt Positioning.
class QtPositionSource : public PositionSource {
public:
    QtPositionSource(QGeoPositionInfoSource* source, Handlers handlers);
    ~QtPositionSource() override;

    bool start(int intervalMs) override;
    void stop() override;

private:
    std::unique_ptr<QGeoPositionInfoSource> m_source;
};

} // namespace felt

// C linkage leaves the symbol unmangled, so it can be resolved by the text in
// MAKE_POSITION_SOURCE; the two spellings must agree.
extern "C" Q_DECL_EXPORT felt::PositionSource* felt_make_position_source(const QString& nmeaFile,
    felt::PositionSource::Handlers handlers);
