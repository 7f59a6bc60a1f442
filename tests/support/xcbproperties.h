#pragma once

// Window properties on a test's own xcb connection, as a window manager would set them.

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include <QtGlobal>

// The atom of name, interned if new; 0 when the server does not answer.
inline quint32 xcbAtom(xcb_connection_t *x, const char *name)
{
    xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr);
    const quint32 id = reply ? reply->atom : 0;
    std::free(reply);
    return id;
}

// One CARDINAL value in the window's property name.
inline void xcbSetCardinal(xcb_connection_t *x, quint32 window, const char *name, quint32 value)
{
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, xcbAtom(x, name), XCB_ATOM_CARDINAL, 32, 1, &value);
}
