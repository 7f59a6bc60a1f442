#!/usr/bin/python3
"""A loopback SMTP server for the mail tests, built on aiosmtpd.

Prints the port it listens on, then serves until --lifetime seconds have passed or its
standard input ends: the process that started it is gone (a test killed at its time-out).
Every line a client sends goes to OUT/transcript.txt (one per line, as received); every
accepted mail goes to OUT/mail-N.eml as received and OUT/mail-N.json as Python's email
package reads it (From, Subject, HTML body, attachments as Base64 of their decoded bytes).

Modes: smtp (default), greeting554 (a bad greeting, then silence), silent (accepts the
connection and says nothing), slow (every reply, the greeting too, 4.5 s late; OUT/connections.txt
notes each connection, its greeting going out and its close, one line each:
"connected", "greeted", "closed").

The JSON of a mail lists under "defects" every defect Python's parser found in the
message, its parts and its headers.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--mode", default="smtp")
    ap.add_argument("--user")
    ap.add_argument("--password")
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--refuse", action="append", default=[])
    ap.add_argument("--split-multiline", action="store_true",
                    help="pause 300 ms after each continued reply line")
    ap.add_argument("--lifetime", type=float, default=60)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    transcript = open(os.path.join(args.out, "transcript.txt"), "ab", buffering=0)
    counter = [0]

    def record(line):
        transcript.write(line if line.endswith(b"\n") else line + b"\n")

    class Handler:
        async def handle_RCPT(self, server, session, envelope, address, options):
            if address in args.refuse:
                return "550 5.1.1 <%s> unknown" % address
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            counter[0] += 1
            base = os.path.join(args.out, "mail-%d" % counter[0])
            msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
            parsed = {
                "mail_from": envelope.mail_from,
                "rcpt_tos": envelope.rcpt_tos,
                "from": str(msg["From"]),
                "to": str(msg["To"]),
                "subject": str(msg["Subject"]),
                "html": None,
                "attachments": [],
                "defects": [],
                "message_id": str(msg["Message-ID"]),
                "longest_line": max((len(x) for x in envelope.content.split(b"\r\n")), default=0),
            }
            for part in msg.walk():
                parsed["defects"] += [type(d).__name__ for d in part.defects]
                for name, value in part.items():
                    parsed["defects"] += ["%s: %s" % (name, type(d).__name__)
                                          for d in getattr(value, "defects", ())]
            for part in msg.walk():
                if part.is_multipart():
                    continue
                if part.get_content_disposition() == "attachment":
                    parsed["attachments"].append({
                        "filename": part.get_filename(),
                        "base64": base64.b64encode(part.get_payload(decode=True)).decode(),
                    })
                elif part.get_content_type() == "text/html":
                    parsed["html"] = part.get_payload(decode=True).decode("utf-8")
            with open(base + ".eml", "wb") as f:
                f.write(envelope.content)
            with open(base + ".json.tmp", "w") as f:
                json.dump(parsed, f)
            os.replace(base + ".json.tmp", base + ".json")
            return "250 Message accepted for delivery"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login == (args.user or "").encode()
              and auth_data.password == (args.password or "").encode())
        # Not handled here: aiosmtpd answers a refused login with 535 itself.
        return AuthResult(success=ok, handled=False)

    class RecordingSMTP(SMTP):
        def _client_connected_cb(self, reader, writer):
            super()._client_connected_cb(reader, writer)
            # readline goes through readuntil: one wrapper sees every line once.
            until = reader.readuntil

            async def readuntil_rec(separator=b"\n"):
                line = await until(separator)
                record(line.rstrip(b"\r\n"))
                return line

            reader.readuntil = readuntil_rec

        async def push(self, status):
            await super().push(status)
            text = status.decode() if isinstance(status, bytes) else status
            if args.split_multiline and len(text) > 3 and text[3] == "-":
                await asyncio.sleep(0.3)

    tls = None
    if args.cert:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(args.cert, args.key)

    # Slow mode's record of each connection's events, in their order.
    def note(event):
        with open(os.path.join(args.out, "connections.txt"), "a") as f:
            f.write(event + "\n")

    def factory():
        if args.mode == "smtp":
            kwargs = dict(hostname="mail.test", auth_require_tls=False)
            if args.user is not None:
                kwargs["authenticator"] = authenticator
            return RecordingSMTP(Handler(), **kwargs)
        return Scripted()

    class Scripted(asyncio.Protocol):
        def connection_made(self, transport):
            self.transport = transport
            if args.mode == "greeting554":
                transport.write(b"554 no service here\r\n")
            elif args.mode == "slow":
                note("connected")
                self.later(b"220 slow.test ESMTP\r\n", "greeted")

        def later(self, reply, what=None):
            def send():
                if self.transport.is_closing():
                    return
                if what:
                    note(what)
                self.transport.write(reply)
            loop.call_later(4.5, send)

        def connection_lost(self, exc):
            if args.mode == "slow":
                note("closed")

        def data_received(self, data):
            for line in data.splitlines():
                record(line)
                if args.mode == "slow":
                    self.later(b"354 go on\r\n" if line.upper() == b"DATA" else b"250 ok\r\n")

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(factory, "127.0.0.1", 0, ssl=tls))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.call_later(args.lifetime, loop.stop)
    # Standard input is the test's pipe: its end means the test is gone.
    loop.add_reader(sys.stdin.fileno(), lambda: os.read(sys.stdin.fileno(), 4096) or loop.stop())
    loop.run_forever()


if __name__ == "__main__":
    sys.exit(main())
