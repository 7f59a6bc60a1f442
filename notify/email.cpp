/*
 * Names the thread and lets run() serve only its event loop.
 */
#include "notify/email.h"

email::email(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("email"));
}

email::~email() = default;

void email::run()
{
    exec();
}
