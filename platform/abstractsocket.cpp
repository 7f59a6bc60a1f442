#include "platform/abstractsocket.h"

#include <fstream>
#include <sstream>

namespace {
// __SO_ACCEPTCON in the Flags column: the socket listens.
constexpr unsigned long kListening = 0x10000;
} // namespace

bool abstractSocketListens(const std::string &name)
{
    if (name.size() < 2 || name[0] != '\0')
        return false;
    // The list shows an abstract name with '@' in place of its leading NUL.
    const std::string shown = '@' + name.substr(1);
    std::ifstream list("/proc/net/unix");
    std::string line;
    // "Num RefCount Protocol Flags Type St Inode Path"
    std::getline(list, line);
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string num, refCount, protocol, flags, type, state, inode, path;
        if (!(fields >> num >> refCount >> protocol >> flags >> type >> state >> inode >> path))
            continue;
        if (path != shown)
            continue;
        unsigned long value = 0;
        std::istringstream(flags) >> std::hex >> value;
        if (value & kListening)
            return true;
    }
    return false;
}
