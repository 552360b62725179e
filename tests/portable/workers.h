// Workers for engines outside the library.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engines/worker.h"

namespace lumora::test {

/// Runs its job within Wake, which makes an engine deterministic.
class InlineWorker final : public Worker {
public:
    explicit InlineWorker(Job job) : m_job(std::move(job)) {}
    void Wake() override { m_job(); }
    void Stop() override {}

private:
    Job m_job;
};

/// Workers whose jobs wait for Run: as deterministic as InlineWorker, but as late as the library's.
class LateWorkers {
public:
    WorkerFactory Factory() {
        // The workers refer back to this object even when destroyed, so it has to outlive them.
        return [this](Worker::Job job) { return std::make_unique<Late>(*this, std::move(job)); };
    }

    void Run() {
        // The list is emptied first, so a job that wakes a worker queues it for the next Run.
        for (Late* worker : std::exchange(m_woken, {})) worker->job();
    }

private:
    struct Late final : Worker {
        Late(LateWorkers& workers, Job work) : all(workers), job(std::move(work)) {}
        ~Late() override { Stop(); }
        void Wake() override { all.m_woken.push_back(this); }
        // Removes all its entries, so Run finds no pointer to a destroyed worker.
        void Stop() override { std::erase(all.m_woken, this); }

        LateWorkers& all;
        Job job;
    };

    std::vector<Late*> m_woken;
};

class ThreadWorker final : public Worker {
public:
    explicit ThreadWorker(Job job) : m_job(std::move(job)) {}

    void Wake() override {
        std::scoped_lock lock(m_lock);
        m_woken = true;
        m_signal.notify_one();
        if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }

    // Replacing the thread requests a stop and joins it, so a job must not call this on its own
    // worker.
    void Stop() override { m_thread = {}; }

private:
    void Serve(std::stop_token stop) {
        std::unique_lock lock(m_lock);
        // Wakes during a job merge into one further run, and one still pending at a stop is served
        // before the loop ends.
        while (m_signal.wait(lock, stop, [&] { return std::exchange(m_woken, false); })) {
            // Unlocked so that Wake need not wait for the job.
            lock.unlock();
            m_job();
            lock.lock();
        }
    }

    Job m_job;
    std::mutex m_lock;
    std::condition_variable_any m_signal;
    bool m_woken = false;
    // Declared last, so it is joined before the members it uses are destroyed.
    std::jthread m_thread;
};

template <typename Kind>
std::unique_ptr<Worker> MakeWorker(Worker::Job job) {
    return std::make_unique<Kind>(std::move(job));
}

}  // namespace lumora::test
