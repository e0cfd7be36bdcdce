/*
 * Numbers the operations made through it and lets the chosen one fail. Each override asks Works()
 * first, which counts the call, and passes only a working one on to the real Disk; a failing write
 * still hands on half its text.
 */
#pragma once

#include "engine/base/files.h"

/// A disk on which one operation fails: the one numbered `failAt`, counting from 0, and all later ones if `forGood`.
class FailingDisk : public Disk {
public:
    explicit FailingDisk(int failAt, bool forGood = false) : failAt(failAt), forGood(forGood) {}

    // Turns true with the failure itself: for failAt 2 the third operation brings the count to 3.
    bool HasFailed() const { return operations > failAt; }

    std::optional<std::string> Read(const std::string& path) override {
        return Works() ? Disk::Read(path) : std::nullopt;
    }
    bool MakeFolder(const std::string& path) override { return Works() && Disk::MakeFolder(path); }
    bool Write(const std::string& path, std::string_view text) override {
        if (Works()) return Disk::Write(path, text);
        Disk::Write(path, text.substr(0, text.size() / 2));
        return false;
    }
    bool Sync(const std::string& path) override { return Works() && Disk::Sync(path); }
    bool Rename(const std::string& from, const std::string& to) override { return Works() && Disk::Rename(from, to); }
    bool Remove(const std::string& path) override { return Works() && Disk::Remove(path); }

private:
    // Call it exactly once per operation, since every call uses up a number.
    bool Works() {
        const int number = operations++;
        // With failAt 1, operations 0, 2 and 3 work, but only 0 does if forGood.
        return forGood ? number < failAt : number != failAt;
    }

    int failAt;
    bool forGood;
    int operations = 0;
};
