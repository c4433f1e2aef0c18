#pragma once
// While it lives, files are opened with the rights of an ordinary user
// (nobody), even in a run as root, whom no folder's permissions stop: the
// filesystem user id of the calling thread is changed, which also drops
// root's power to override permissions, and is changed back afterwards.
#include <sys/fsuid.h>
#include <unistd.h>

class Unprivileged
{
public:
    Unprivileged()
    {
        if (geteuid() == 0)
            m_previous = setfsuid(65534);
    }
    ~Unprivileged()
    {
        if (m_previous >= 0)
            setfsuid(static_cast<uid_t>(m_previous));
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    int m_previous = -1;
};
