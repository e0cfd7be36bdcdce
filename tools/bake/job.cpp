/*
 * Brings the baked folder in line with a list of jobs, doing only what is missing. RunJobs
 * compares the job keys with the manifest of the last run, deletes files that no current job
 * vouches for, then has worker threads fill the cache and copy from it. The manifest is written
 * before and after that work, so it lists only files that are in place.
 */
#include "job.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

namespace {

/// For each job's key, the files that it put into the baked folder.
using Manifest = std::map<std::string, std::vector<std::string>>;

constexpr const char* manifestName = "manifest.txt";

// The key names both the cache entry and the manifest lines. Appending the length in hex, "-a" for
// ten bytes, tells apart inputs of different sizes whose hashes collide.
std::string KeyOf(const Job& job) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (unsigned char byte : job.inputs) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}-{:x}", hash, job.inputs.size());
}

Manifest ReadManifest(const fs::path& baked) {
    Manifest manifest;
    if (!fs::exists(baked / manifestName)) return manifest;
    for (const auto& line : Split(ReadFile(baked / manifestName), '\n'))
        if (auto columns = Split(line, '\t'); columns.size() == 2) manifest[columns[0]].push_back(columns[1]);
    // The text ends in a newline, so Split gives an empty last line; the test for two columns
    // drops it.
    return manifest;
}

// A key without files leaves no line. A job that failed is thus unknown to the next run and is
// tried again.
void WriteManifest(const Manifest& manifest, const fs::path& baked) {
    std::string text;
    for (const auto& [key, files] : manifest)
        for (const auto& file : files) text += fmt::format("{}\t{}\n", key, file);
    WriteFile(baked / manifestName, text);
}

/// An entry appears by one rename, so nobody ever sees half of one.
void BakeIntoCache(const Job& job, const fs::path& entry) {
    // Removes the work folder even when the bake throws. It lies beside the entry, so the rename
    // stays within one file system, and the process id keeps bakers that share the cache apart.
    struct WorkFolder {
        fs::path path;
        ~WorkFolder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } work{fmt::format("{}.{}", entry.string(), getpid())};

    fs::create_directories(work.path / "out");
    fs::create_directories(work.path / "scratch");
    job.bake(work.path / "out", work.path / "scratch");
    std::error_code error;
    fs::rename(work.path / "out", entry, error);
    // Another baker may have filled the entry first, which makes the rename fail. Its result comes
    // from equal inputs, so it serves as well.
    if (error && !fs::exists(entry)) throw fs::filesystem_error("cannot fill the cache", entry, error);
}

std::vector<std::string> Install(const fs::path& entry, const fs::path& baked) {
    std::vector<std::string> names;
    for (const auto& file : FindFiles(entry, "")) {
        const fs::path name = file.lexically_relative(entry);
        fs::create_directories((baked / name).parent_path());
        fs::copy_file(file, baked / name, fs::copy_options::overwrite_existing);
        names.push_back(name.string());
    }
    return names;
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // Declared after `next`, so the threads are joined before the counter goes away, and the
    // function returns only when the work is done. An exception leaving `work` would end the
    // program, so callers must catch theirs.
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())))
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < count;) work(i);
        });
}

}  // namespace

bool RunJobs(const std::vector<Job>& jobs, const fs::path& baked, const fs::path& cache) {
    Manifest stale = ReadManifest(baked), current;
    std::vector<std::pair<std::string, const Job*>> pending;
    const auto isInstalled = [&](const std::string& file) { return fs::exists(baked / file); };
    for (const Job& job : jobs) {
        const std::string key = KeyOf(job);
        // A job is up to date only if all its files still exist. Moving its entry out of `stale`
        // is what spares them from deletion below.
        if (auto found = stale.find(key); found != stale.end() && std::ranges::all_of(found->second, isInstalled))
            current.insert(stale.extract(found));
        else if (current.try_emplace(key).second)
            pending.emplace_back(key, &job);
    }
    if (pending.empty() && stale.empty()) return true;

    // Should we be interrupted from here on, the manifest vouches only for what we leave alone.
    WriteManifest(current, baked);
    // Old files go before new ones arrive: an edited job has a new key but often the same file
    // names, and deleting later would remove its fresh results.
    for (const auto& [key, files] : stale)
        for (const auto& file : files) fs::remove(baked / file);

    std::atomic<bool> succeeded = true;
    ForEachInParallel(pending.size(), [&](size_t i) {
        const auto& [key, job] = pending[i];
        try {
            if (!fs::exists(cache / key)) BakeIntoCache(*job, cache / key);
            // All keys were inserted before the threads started, so the map keeps its shape and
            // each worker fills only its own list.
            current.at(key) = Install(cache / key, baked);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            succeeded = false;
        }
    });
    WriteManifest(current, baked);
    return succeeded;
}
