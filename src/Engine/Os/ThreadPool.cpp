#include "Engine/Os/ThreadPool.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"

inline namespace Engine {
namespace {

struct AllPools {
    std::mutex mutex;
    std::vector<ThreadPool*> pools;
};

} // namespace

ThreadPool::ThreadPool(std::size_t maxThreads) : maxThreads(maxThreads) {
    auto& all = Immortal<AllPools>();
    const std::scoped_lock lock(all.mutex);
    all.pools.push_back(this);
}

ThreadPool::~ThreadPool() {
    Stop();
    auto& all = Immortal<AllPools>();
    const std::scoped_lock lock(all.mutex);
    std::erase(all.pools, this);
}

void ThreadPool::StopAll() {
    auto& all = Immortal<AllPools>();
    std::unique_lock lock(all.mutex);
    const std::vector<ThreadPool*> pools = all.pools;
    lock.unlock();
    for (ThreadPool* pool : pools) {
        pool->Stop();
    }
}

void ThreadPool::Run(Job job) {
    const std::scoped_lock lock(mutex);
    if (jobs.size() >= idleThreads && threads.size() < maxThreads) {
        threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    jobs.push_back(std::move(job));
    jobAdded.notify_one();
}

void ThreadPool::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    threadIdle.wait(lock, [this] { return jobs.empty() && idleThreads == threads.size(); });
}

void ThreadPool::Stop() {
    // Jobs and threads end outside the lock, and a job that is ending may still add another.
    for (;;) {
        std::deque<Job> dropped;
        std::vector<std::jthread> ending;
        {
            const std::scoped_lock lock(mutex);
            dropped.swap(jobs);
            ending.swap(threads);
        }
        if (ending.empty()) {
            return;
        }
        for (std::jthread& thread : ending) {
            thread.request_stop();
        }
    }
}

void ThreadPool::Work(const std::stop_token& stop) {
    while (const Job job = WaitForJob(stop)) {
        Log::Guard([&] { job(stop); });
    }
}

ThreadPool::Job ThreadPool::WaitForJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    ++idleThreads;
    threadIdle.notify_all();
    jobAdded.wait(lock, stop, [this] { return !jobs.empty(); });
    --idleThreads;
    if (stop.stop_requested()) {
        return {};
    }
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

} // namespace Engine
