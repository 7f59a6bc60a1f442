#include "platform/guardsocket.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/un.h>
#include <unistd.h>

std::string guardSocketPath(const std::string &absoluteLogPath)
{
    // FNV-1a over the path: the same folder gives the same name, in the monitor and the
    // guard alike.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : absoluteLogPath) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    const char *runtime = getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime && runtime[0] == '/' ? std::string(runtime) : std::string("/tmp");
    char name[64];
    snprintf(name, sizeof name, "/corvaneguard-%u-%016llx", static_cast<unsigned>(geteuid()),
             static_cast<unsigned long long>(hash));
    const std::string path = folder + name;
    if (path.size() >= sizeof(sockaddr_un{}.sun_path))
        return std::string();
    return path;
}
