#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

inline namespace Engine {

/// Threads for jobs that spend their time waiting, on a server or a disk. A job gets a thread at
/// once unless `maxThreads` are busy; then jobs start in the order in which they came.
class ThreadPool {
public:
    /// Should return soon after its token is stopped. What it throws is logged.
    using Job = std::function<void(std::stop_token)>;

    explicit ThreadPool(std::size_t maxThreads);
    ~ThreadPool();

    /// Any thread.
    void Run(Job job);

    /// Returns when every job has ended.
    void WaitUntilIdle();

    /// Drops the jobs that have not started, stops the others and waits for them. The pool can be
    /// used again afterwards. Not to be called from one of its own jobs.
    void Stop();

    /// Stops every pool; the last step of the engine's shutdown.
    static void StopAll();

private:
    void Work(const std::stop_token& stop);
    Job WaitForJob(const std::stop_token& stop);

    const std::size_t maxThreads;
    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::condition_variable threadIdle;
    std::deque<Job> jobs;
    std::vector<std::jthread> threads;
    std::size_t idleThreads = 0;
};

} // namespace Engine
