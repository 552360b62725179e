#pragma once

#include <windows.h>

#include <memory>

#include "engines/worker.h"
#include "platform/handles.h"
#include "platform/lock.h"

namespace lumora {

/// Workers that share a few threads with small stacks, and can be stopped under the loader lock.
///
/// Waiting for a thread to exit would hang there, since exiting needs that lock. These threads are the
/// system's, and are in our code only for the length of a job, so it is enough to wait for the job.
class WorkerPool {
public:
    /// Also stops workers that were never destroyed, which must not be touched again.
    ~WorkerPool();

    /// An exception ends one run of the job and no more. Throws std::bad_alloc if the system refuses.
    std::unique_ptr<Worker> MakeWorker(Worker::Job job);

private:
    void Open();

    CCriticalSection m_lock;
    Owned<PTP_POOL, CloseThreadpool> m_pool;
    Owned<PTP_CLEANUP_GROUP, CloseThreadpoolCleanupGroup> m_workers;
};

}  // namespace lumora
