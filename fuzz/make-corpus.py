#!/usr/bin/env python3
"""Makes the seed corpora of the fuzz targets from real conversations: headless
runs of the client in every room with a short script of picks, a typed count
and a bet, their --trace lines turned into the targets' inputs.

    fuzz/make-corpus.py CLIENT-PROGRAM CORPUS-DIR

Input layouts (see fuzz/*.cpp): the client's starts with the room's index and
holds steps 0 (a message: sub, size, bytes) and 1 (a frame); the server's
starts with seed, pace and gold choices and holds steps 0 (a request) and 1 (a
clock step, 4 bytes of milliseconds); the script target's first byte is 0 for
a script, 1 for a command line; the text target's input is the wrap width (2
bytes), the byte width (1 byte) and the text."""
import os
import struct
import subprocess
import sys
import tempfile

ROOMS = [1, 2, 3, 4, 5, 10]
MAX_BYTES = 4096
# Buttons of the page: past draws, rules, the previous issue's bets, the issue picker, my guesses (then its rows).
BUTTONS = [(810, 378), (945, 378), (183, 611), (340, 611), (797, 123), (400, 300), (600, 300)]


def script(room):
    tab_x = 79 if room == 5 else 184
    ball_y = {1: 326, 2: 366, 3: 366, 4: 326, 5: 306}.get(room, 326)
    lines = ["wait 1000", f"click {tab_x} 225", "wait 200"]
    for digit in (3, 7):
        lines += [f"click {118 + 57 * digit + 20} {ball_y}", "wait 100"]
    # A count typed under the 3, the bet placed (and again), the bet list and the
    # my-guesses page opened.
    lines += [f"click {140 + 57 * 3 + 12} {ball_y + 105}", "type 5", "wait 200", "click 510 604", "wait 3000",
              "click 510 604", "wait 2000"]
    for x, y in BUTTONS:
        lines += [f"click {x} {y}", "wait 1500"]
    lines.append("wait 8000")
    return "\n".join(lines) + "\n"


def trace_of(client, room, work):
    script_path = os.path.join(work, f"room{room}.txt")
    trace_path = os.path.join(work, f"room{room}.trace")
    with open(script_path, "w") as f:
        f.write(script(room))
    subprocess.run([client, "--headless", "--seconds", "20", "--room-kind", str(room), "--script", script_path,
                    "--trace", trace_path], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    lines = []
    with open(trace_path) as f:
        for line in f:
            parts = line.split()
            hex_bytes = parts[4] if len(parts) > 4 else ""
            lines.append((int(parts[0]), parts[1], int(parts[2][4:]), bytes.fromhex(hex_bytes)))
    return script_path, lines


def message(sub, data):
    return struct.pack("<BHH", 0, sub, len(data)) + data


def client_input(room, lines):
    out = bytearray([ROOMS.index(room)])
    clock = 0
    for ms, way, sub, data in lines:
        if way != "recv":
            continue
        if ms != clock:
            out.append(1)
            clock = ms
        step = message(sub, data)
        if len(out) + len(step) > MAX_BYTES:
            break
        out += step
    return bytes(out)


def server_input(lines):
    out = bytearray([1, 0, 0])   # seed 1, each lottery's own pace, 1 000 000 gold
    clock = 0
    for ms, way, sub, data in lines:
        if way != "send":
            continue
        if ms != clock:
            out += struct.pack("<BI", 1, ms - clock)
            clock = ms
        out += message(sub, data)
    return bytes(out[:MAX_BYTES])


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    client, corpus = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        for room in ROOMS:
            script_path, lines = trace_of(client, room, work)
            write(os.path.join(corpus, "client"), f"room{room}", client_input(room, lines))
            write(os.path.join(corpus, "server"), f"room{room}", server_input(lines))
            with open(script_path, "rb") as f:
                write(os.path.join(corpus, "script"), f"script-room{room}", b"\0" + f.read())
            args = ["--headless", "--seconds", "20", "--room-kind", str(room), "--script", "s.txt", "--trace",
                    "t.txt", "--fps", "30", "--seed", "7"]
            write(os.path.join(corpus, "script"), f"args-room{room}", b"\1" + "\0".join(args).encode())
            # The texts of the draws and winners (GBK) and of the bets, at a few widths.
            texts = b"".join(data for _, way, sub, data in lines if way == "recv" and sub in (9, 11, 12, 14))
            for k, (width, char) in enumerate(((200, 9), (40, 10), (1, 1))):
                write(os.path.join(corpus, "text"), f"room{room}-{k}",
                      struct.pack("<hb", width, char) + texts[k * 200:(k + 1) * 200].replace(b"\0", b"\n"))
    write(os.path.join(corpus, "text"), "utf8", struct.pack("<hb", 120, 12) + "投注单码:5号1注成功;\n下注成功".encode())


if __name__ == "__main__":
    main()
