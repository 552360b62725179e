#include "platform/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/guard.h"

namespace lumora {
namespace {

constexpr unsigned kMinThreads = 2;
constexpr unsigned kMaxThreads = 16;
constexpr SIZE_T kStackReserve = 256 * 1024;
constexpr SIZE_T kStackCommit = 16 * 1024;

// A host's own library may destroy an engine at process exit, before ours has been told of the exit.
const auto g_isShuttingDown = reinterpret_cast<BOOLEAN(NTAPI*)()>(
    reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlDllShutdownInProgress")));

/// Then the pool's threads have been killed, perhaps in the middle of a job that will never end.
bool ProcessIsExiting() {
    return g_isShuttingDown && g_isShuttingDown();
}

template <typename Handle>
Handle Required(Handle handle) {
    if (!handle) throw std::bad_alloc();
    return handle;
}

class PoolWorker final : public Worker {
public:
    PoolWorker(Job job, TP_CALLBACK_ENVIRON& environment)
        : m_job(std::move(job)), m_work(Required(CreateThreadpoolWork(Run, this, &environment))) {}

    ~PoolWorker() override {
        Stop();
        if (!ProcessIsExiting()) CloseThreadpoolWork(m_work);
    }

    void Wake() override {
        if (m_wakes++ == 0) SubmitThreadpoolWork(m_work);
    }

    void Stop() override {
        // A run that has not begun is cancelled: its thread may be waiting for the loader lock to start.
        if (!ProcessIsExiting()) WaitForThreadpoolWorkCallbacks(m_work, TRUE);
        m_wakes = 0;
    }

private:
    static void CALLBACK Run(PTP_CALLBACK_INSTANCE, void* context, PTP_WORK) {
        auto& self = *static_cast<PoolWorker*>(context);
        for (unsigned wakes = self.m_wakes; wakes > 0; wakes = self.m_wakes -= wakes) Guarded(self.m_job);
    }

    const Job m_job;
    /// Those not yet answered by a whole run. While there are any, a callback is queued or running.
    std::atomic<unsigned> m_wakes = 0;
    const PTP_WORK m_work;
};

}  // namespace

WorkerPool::~WorkerPool() {
    if (m_workers) CloseThreadpoolCleanupGroupMembers(m_workers.get(), TRUE, nullptr);
}

std::unique_ptr<Worker> WorkerPool::MakeWorker(Worker::Job job) {
    std::scoped_lock lock(m_lock);
    if (!m_workers) Open();

    TP_CALLBACK_ENVIRON environment;
    TpInitializeCallbackEnviron(&environment);
    TpSetCallbackThreadpool(&environment, m_pool.get());
    TpSetCallbackCleanupGroup(&environment, m_workers.get(), nullptr);
    return std::make_unique<PoolWorker>(std::move(job), environment);
}

void WorkerPool::Open() {
    m_pool.reset(Required(CreateThreadpool(nullptr)));
    SetThreadpoolThreadMaximum(m_pool.get(),
                               std::clamp(std::thread::hardware_concurrency(), kMinThreads, kMaxThreads));
    TP_POOL_STACK_INFORMATION stack{kStackReserve, kStackCommit};
    SetThreadpoolStackInformation(m_pool.get(), &stack);
    m_workers.reset(Required(CreateThreadpoolCleanupGroup()));
}

}  // namespace lumora
