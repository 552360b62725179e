#pragma once

#include <functional>
#include <memory>

namespace lumora {

/// Runs one job beside its owner, never twice at once. The owner makes one call at a time.
/// Destroying a worker stops it.
class Worker {
public:
    using Job = std::function<void()>;

    virtual ~Worker() = default;

    /// The job will begin at least once more; several calls may share one run.
    virtual void Wake() = 0;

    /// Returns when the job neither runs nor waits to, and may drop a run that has not begun.
    virtual void Stop() = 0;
};

/// Throws if there is no worker to be had.
using WorkerFactory = std::function<std::unique_ptr<Worker>(Worker::Job)>;

}  // namespace lumora
