#pragma once

#include <filesystem>
#include <string>

/// A temporary asset folder, and the real baker to run on it.
class Bakery {
public:
    Bakery();
    Bakery(const Bakery&) = delete;
    ~Bakery();

    /// The folder of the programs, with the game's own assets and baked assets.
    static std::filesystem::path ProgramFolder();

    std::filesystem::path Assets() const { return folder / "assets"; }
    std::filesystem::path Baked() const { return folder / "baked"; }

    void Write(const std::string& asset, const std::string& text) const;
    /// Empty on success; otherwise what the baker printed.
    [[nodiscard]] std::string Bake() const;
    std::string ReadBaked(const std::string& file) const;

private:
    std::filesystem::path folder;
};
