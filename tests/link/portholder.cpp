// A second monitor for the port-lock tests, in a process of its own: opens the COM port
// as the communication thread does, its serial.log lines going to the file named, prints
// "open" or "refused" and holds the port until its standard input ends.
//
//   portholder DEVICE SERIALLOG [LOCKFOLDER]

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QWriteLocker>

#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "link/linkthread.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: portholder DEVICE SERIALLOG [LOCKFOLDER]\n");
        return 2;
    }
    setSerialLogPath(QFile::decodeName(argv[2]));
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.ComName = QFile::decodeName(argv[1]);
    }
    LinkThread link;
    if (argc == 4)
        link.exchange().setComLockFolder(QFile::decodeName(argv[3]));
    const bool opened = link.exchange().openComPort();
    std::printf(opened ? "open\n" : "refused\n");
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    link.exchange().closeComPort();
    return opened ? 0 : 1;
}
