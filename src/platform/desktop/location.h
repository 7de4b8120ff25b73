#pragma once

#include <memory>

#include "engine/ports/device.h"

class QGeoPositionInfoSource;

namespace engine {

/// The position from the system's location service, through Qt Positioning.
class QtLocation final : public Location {
public:
    QtLocation();
    ~QtLocation() override;
    bool enabled() const override;
    void start() override;
    void stop() override;
    Status status() const override { return status_; }
    std::optional<Fix> fix() const override { return fix_; }

private:
    std::unique_ptr<QGeoPositionInfoSource> source_;
    Status status_ = Status::Stopped;
    std::optional<Fix> fix_;
};

/// A position given on the command line, for a computer that has no location service.
class FixedLocation final : public Location {
public:
    explicit FixedLocation(Fix fix) : fix_(fix) {}
    bool enabled() const override { return true; }
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    Status status() const override { return running_ ? Status::Running : Status::Stopped; }
    std::optional<Fix> fix() const override { return running_ ? std::optional(fix_) : std::nullopt; }

private:
    Fix fix_;
    bool running_ = false;
};

}  // namespace engine
