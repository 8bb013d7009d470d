// A stand-in dictionary for the launcher tests. Each run writes its arguments,
// NUL-separated, to $PLX_RECORD_DIR/run-<pid>, then stays running until the
// file $PLX_RECORD_DIR/stop appears (or a minute has passed).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* dir = std::getenv("PLX_RECORD_DIR");
    if (!dir)
        return 2;
    const std::filesystem::path folder(dir);
    {
        std::ofstream out(folder / ("run-" + std::to_string(getpid()) + ".tmp"), std::ios::binary);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\0';
    }
    // Appears whole, so the test never reads half a list.
    std::filesystem::rename(folder / ("run-" + std::to_string(getpid()) + ".tmp"),
                            folder / ("run-" + std::to_string(getpid())));
    for (int i = 0; i < 3000 && !std::filesystem::exists(folder / "stop"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 0;
}
