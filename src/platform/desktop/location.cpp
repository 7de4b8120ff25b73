/*
 * Turns Qt Positioning's signals into the status and fix that callers poll. start moves the status
 * to Initialising, the first valid position makes it Running, and an error makes it Failed until
 * another valid position arrives. The last fix is never cleared, so it outlasts stop and a
 * restart.
 */
#include "platform/desktop/location.h"

#include <QGeoPositionInfoSource>

#include "engine/core/log.h"

namespace engine {

QtLocation::QtLocation() : source_(QGeoPositionInfoSource::createDefaultSource(nullptr)) {
    if (!source_) return;
    QObject::connect(source_.get(), &QGeoPositionInfoSource::positionUpdated, source_.get(),
                     [this](const QGeoPositionInfo& info) {
                         // A position still on its way when stop was called must not turn the
                         // status back to Running.
                         if (!info.isValid() || status_ == Status::Stopped) return;
                         const QGeoCoordinate where = info.coordinate();
                         fix_ = Fix{float(where.latitude()), float(where.longitude())};
                         status_ = Status::Running;
                     });
    QObject::connect(source_.get(), &QGeoPositionInfoSource::errorOccurred, source_.get(),
                     [this](QGeoPositionInfoSource::Error error) {
                         Log::warning("Location: the location service failed ({})", int(error));
                         status_ = Status::Failed;
                     });
}

QtLocation::~QtLocation() = default;

bool QtLocation::enabled() const {
    // A source with no way to position (a location daemon's plug-in without the daemon) would only keep the search
    // waiting for a fix that never comes.
    return source_ && source_->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

void QtLocation::start() {
    if (!source_) {
        status_ = Status::Failed;
        return;
    }
    status_ = Status::Initialising;
    source_->startUpdates();
}

void QtLocation::stop() {
    if (source_) source_->stopUpdates();
    // Without a source, this still turns the Failed left by start into Stopped.
    status_ = Status::Stopped;
}

}  // namespace engine
