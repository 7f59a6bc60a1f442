#!/usr/bin/python3
"""A display that carries one client's connection to an X server and cuts it when the
client sends its first request of a given opcode (InternAtom, 16, by default): the
server gone at that moment of the client's start-up.

Usage: xcut.py SERVER_SOCKET [--opcode N | --request N]. Listens on the first free
abstract socket "/tmp/.X11-unix/X<n>", n from 700, prints n, serves one connection and
prints "cut" when it cuts it, then ends; it also ends when its standard input does.
"""
import argparse
import os
import select
import socket
import struct
import sys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("server")
    ap.add_argument("--opcode", type=int, default=16)
    ap.add_argument("--request", type=int, default=0, help="cut at the client's request N instead (from 1)")
    args = ap.parse_args()

    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    for n in range(700, 800):
        if os.path.exists("/tmp/.X11-unix/X%d" % n):
            continue
        try:
            listener.bind("\0/tmp/.X11-unix/X%d" % n)
            break
        except OSError:
            continue
    else:
        sys.exit("no free display")
    listener.listen(1)
    print(n, flush=True)

    ready, _, _ = select.select([listener, sys.stdin], [], [])
    if listener not in ready:
        return
    client, _ = listener.accept()
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(args.server)

    pending = b""      # the client's bytes not yet parsed
    setup_done = False
    order = "<"
    forwarded = 0      # the client's requests carried whole
    while True:
        ready, _, _ = select.select([client, server, sys.stdin], [], [])
        if sys.stdin in ready and not os.read(sys.stdin.fileno(), 4096):
            return
        if server in ready:
            data = server.recv(65536)
            if not data:
                return
            client.sendall(data)
        if client in ready:
            data = client.recv(65536)
            if not data:
                return
            pending += data
            out = b""
            while True:
                if not setup_done:
                    if len(pending) < 12:
                        break
                    order = "<" if pending[0:1] == b"l" else ">"
                    name_len, data_len = struct.unpack(order + "HH", pending[6:10])
                    size = 12 + (name_len + 3) // 4 * 4 + (data_len + 3) // 4 * 4
                    if len(pending) < size:
                        break
                    setup_done = True
                else:
                    if len(pending) < 4:
                        break
                    if (forwarded + 1 == args.request) if args.request else (pending[0] == args.opcode):
                        # The server goes: neither side hears more.
                        if out:
                            server.sendall(out)
                        client.close()
                        server.close()
                        print("cut", flush=True)
                        return
                    (units,) = struct.unpack(order + "H", pending[2:4])
                    if units == 0:
                        if len(pending) < 8:
                            break
                        (units,) = struct.unpack(order + "I", pending[4:8])
                    size = units * 4
                    if len(pending) < size:
                        break
                    forwarded += 1
                out += pending[:size]
                pending = pending[size:]
            if out:
                server.sendall(out)


if __name__ == "__main__":
    main()
