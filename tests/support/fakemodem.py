#!/usr/bin/python3
"""A GSM modem on a pseudo-terminal for the SMS tests.

Prints the slave's path on its first line, then answers AT commands on the master. With
a third argument it prints that path instead: a link to the slave, which stays when the
modem is unplugged and leads to the new slave when it returns.
Its behaviour is read before every answer from the control file (key=value lines), so a
test can change it while running:
  sim=ready|pin|none     reply to AT+CPIN?
  creg=0,1               status part of the AT+CREG? reply (0,0 while the SIM is not
                         ready: a modem registers only with a usable SIM)
  rssi=20                first number of the AT+CSQ reply
  model=MG323            reply to AT+CGMM / AT+GMM
  failsends=0            how many message sends still fail (+CMS ERROR)
  split=0                1: "OK" comes 0.3 s after "+CMGS: <mr>", as many modems send it
  unplug=none            cmgs: at the first AT+CMGS the modem is unplugged (its pty
                         closed, the link removed) and returns on a new pty after
  away=8                 seconds
  prompt=1               0: AT+CMGS is logged and never answered
A PDU whose octets, less its service-centre field, differ from the length announced in
AT+CMGS is refused with +CMS ERROR: 304, as a real modem does.
Every command is appended to the log file as "CMD <command>", followed by "TIME <seconds>"
(the monotonic clock when it came), every message as
"PDU <hex>"; each pty as "SLAVE <path>", the unplugging as "UNPLUGGED" and the
return as "RETURNED".
"""
import os
import select
import sys
import time
import tty


def read_control(path):
    conf = {"sim": "ready", "creg": "0,1", "rssi": "20", "model": "MG323", "failsends": "0",
            "split": "0", "unplug": "none", "away": "8", "prompt": "1"}
    try:
        with open(path) as f:
            for line in f:
                if "=" in line:
                    k, v = line.strip().split("=", 1)
                    conf[k] = v
    except OSError:
        pass
    return conf


def tpdu_octets(pdu):
    """Octets of a hexadecimal PDU after its service-centre field; -1 when not hex."""
    try:
        octets = bytes.fromhex(pdu.decode("latin-1"))
    except ValueError:
        return -1
    if not octets:
        return -1
    return len(octets) - 1 - octets[0]


def write_control(path, conf):
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        for k, v in conf.items():
            f.write("%s=%s\n" % (k, v))
    os.replace(tmp, path)


def plug(link):
    """A new pty; the link, if any, is moved to its slave in one step."""
    master, slave = os.openpty()
    tty.setraw(slave)
    if link:
        tmp = link + ".new"
        if os.path.lexists(tmp):
            os.remove(tmp)
        os.symlink(os.ttyname(slave), tmp)
        os.replace(tmp, link)
    return master, slave


def main():
    control, log = sys.argv[1], sys.argv[2]
    link = sys.argv[3] if len(sys.argv) > 3 else None
    master, slave = plug(link)
    unplugged = False
    print(link or os.ttyname(slave), flush=True)
    buf = b""
    pdu_mode = False
    announced = -1
    deadline = time.time() + 600
    logf = open(log, "a")

    def out(text):
        os.write(master, text.encode("latin-1"))

    def note(line):
        logf.write(line + "\n")
        logf.flush()

    note("SLAVE " + os.ttyname(slave))

    while time.time() < deadline:
        r, _, _ = select.select([master, sys.stdin], [], [], 1.0)
        if sys.stdin in r and not os.read(sys.stdin.fileno(), 1):
            break   # the test went away
        if master not in r:
            continue
        try:
            chunk = os.read(master, 4096)
        except OSError:
            time.sleep(0.05)
            continue
        buf += chunk
        while True:
            if pdu_mode:
                if b"\x1a" not in buf:
                    break
                pdu, buf = buf.split(b"\x1a", 1)
                pdu_mode = False
                note("PDU " + pdu.decode("latin-1"))
                conf = read_control(control)
                fails = int(conf["failsends"])
                if tpdu_octets(pdu) != announced:
                    note("REFUSED length %d announced %d" % (tpdu_octets(pdu), announced))
                    out("\r\n+CMS ERROR: 304\r\n")
                elif fails > 0:
                    conf["failsends"] = str(fails - 1)
                    write_control(control, conf)
                    out("\r\n+CMS ERROR: 500\r\n")
                elif conf["split"] == "1":
                    out("\r\n+CMGS: 7\r\n")
                    time.sleep(0.3)
                    out("\r\nOK\r\n")
                else:
                    out("\r\n+CMGS: 7\r\n\r\nOK\r\n")
                continue
            if b"\r" not in buf:
                break
            line, buf = buf.split(b"\r", 1)
            cmd = line.decode("latin-1").strip()
            if not cmd:
                continue
            note("CMD " + cmd)
            note("TIME %.3f" % time.monotonic())
            conf = read_control(control)
            if cmd == "AT+CPIN?":
                if conf["sim"] == "ready":
                    out("\r\n+CPIN: READY\r\n\r\nOK\r\n")
                elif conf["sim"] == "pin":
                    out("\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n")
                else:
                    out("\r\n+CME ERROR: 10\r\n")
            elif cmd == "AT+CREG?":
                creg = conf["creg"] if conf["sim"] == "ready" else "0,0"
                out("\r\n+CREG: %s\r\n\r\nOK\r\n" % creg)
            elif cmd in ("AT+CGMM", "AT+GMM"):
                out("\r\n%s\r\n\r\nOK\r\n" % conf["model"])
            elif cmd == "AT+GMI":
                out("\r\nACME\r\n\r\nOK\r\n")
            elif cmd == "AT+GMR":
                out("\r\nREV1.0\r\n\r\nOK\r\n")
            elif cmd == "AT+COPS?":
                out('\r\n+COPS: 0,0,"TestNet"\r\n\r\nOK\r\n')
            elif cmd == "AT+CSCA?":
                out('\r\n+CSCA: "+8613800000000",145\r\n\r\nOK\r\n')
            elif cmd == "AT+CSQ":
                out("\r\n+CSQ: %s,99\r\n\r\nOK\r\n" % conf["rssi"])
            elif cmd.startswith("AT+CMGS=") and conf["unplug"] == "cmgs" and not unplugged:
                unplugged = True
                os.close(master)
                os.close(slave)
                if link:
                    os.remove(link)
                note("UNPLUGGED")
                time.sleep(float(conf["away"]))
                master, slave = plug(link)
                buf = b""
                note("SLAVE " + os.ttyname(slave))
                note("RETURNED")
                break
            elif cmd.startswith("AT+CMGS=") and conf["prompt"] == "0":
                pass
            elif cmd.startswith("AT+CMGS="):
                try:
                    announced = int(cmd[len("AT+CMGS="):])
                except ValueError:
                    announced = -1
                pdu_mode = True
                out("\r\n> ")
            elif cmd == "AT+CFUN=1,1":
                out("\r\nOK\r\n")
                time.sleep(0.4)
                out("\r\n^SYSSTART\r\n")
            else:
                out("\r\nOK\r\n")


if __name__ == "__main__":
    main()
