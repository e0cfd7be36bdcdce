/*
 * Runs the real baker as a child process on a throwaway folder, which is made in the constructor
 * and deleted with the object.
 */
#include "support/bakery.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

Bakery::Bakery() {
    std::string pattern = fs::temp_directory_path() / "lodehauler-bake-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    fs::create_directory(Assets());
}

Bakery::~Bakery() { fs::remove_all(folder); }

fs::path Bakery::ProgramFolder() { return fs::canonical("/proc/self/exe").parent_path(); }

void Bakery::Write(const std::string& asset, const std::string& text) const {
    fs::create_directories((Assets() / asset).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before Bake
    // starts.
    std::ofstream(Assets() / asset) << text;
}

std::string Bakery::Bake() const {
    std::string program = ProgramFolder() / "bake", assets = Assets(), baked = Baked(), cache = folder / "cache";
    std::string searchPath = std::string("PATH=") + std::getenv("PATH");
    char* arguments[] = {program.data(), assets.data(), baked.data(), cache.data(), nullptr};
    char* environment[] = {searchPath.data(), nullptr};
    const fs::path log = folder / "errors";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2, standard error, goes to the log.
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t baker = 0;
    // Status first holds the spawn error, then the wait status, so zero means the baker started
    // and exited with 0.
    int status = posix_spawn(&baker, program.c_str(), &actions, nullptr, arguments, environment);
    posix_spawn_file_actions_destroy(&actions);
    if (status == 0) waitpid(baker, &status, 0);
    return status == 0 ? "" : "failed: " + Read(log);
}

std::string Bakery::ReadBaked(const std::string& file) const { return Read(Baked() / file); }
